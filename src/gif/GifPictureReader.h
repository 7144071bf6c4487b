// Lets the program's picture loader open GIF files: a GIF is read by our codec and shown as
// its first frame on the logical screen.
#pragma once

void registerGifPictureReader();
