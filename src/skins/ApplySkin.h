// Applying a skin file to one window: the bounds of its controls, the colours and fonts of its
// labels, tab sheets and group boxes, the transparency and pictures of its images, and for the
// main window its nine pictures (background, tabs, exit and title-bar buttons). Reshaping the
// main window afterwards is the main window's own step.
#pragma once

class ComponentRegistry;
class QString;

// Every read has the current value as default, so a partial file changes only what it names
// and a missing file changes nothing but the main window's pictures found at their default
// paths. A picture that does not exist is skipped; one that cannot be read, or a path that
// leads out of its folder, raises its error there: what was set before it stays.
void applySkin(ComponentRegistry &window, const QString &skinName);
