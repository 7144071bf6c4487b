// What screen readers are told of a picture control: a picture, or the button, page tab or
// choice its button role makes it, with its name, its hint as description, its chosen state,
// and a press action that clicks it as the mouse does.
#pragma once

namespace ImageControlAccessible {
// Makes screen readers see picture controls this way; once is enough, more is harmless.
void install();
} // namespace ImageControlAccessible
