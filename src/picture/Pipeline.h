// The two ways the program makes its pictures. Smooth, the default, scales with a resampling
// filter (after decoding a large JPEG at a reduced size), keeps full colour resolution in JPEG
// files of quality 90 and above, and writes GIFs with palettes fitted to each frame and only the
// part of a frame that changed. Classic makes exactly the pictures of the first versions:
// nearest pixel, halved colour resolution, octree palettes with the static colours and whole
// frames.
#pragma once

enum class Pipeline { Smooth, Classic };
