/* The floor of the batch benchmark: what quorvex-cli convert does to a photograph, written
 * plainly against libjpeg. Each input is decoded at full size with the float inverse DCT and
 * block smoothing, cut to 240 x 320 by nearest-pixel sampling of the centre of its scaled
 * picture (crop, centre anchor), and encoded with the float forward DCT at quality 80.
 *   plain-convert OUTDIR FILE...
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>

enum { kWidth = 240, kHeight = 320, kQuality = 80 };

static unsigned char *decode(const char *path, int *width, int *height)
{
    FILE *file = fopen(path, "rb");
    if (!file) {
        perror(path);
        exit(1);
    }
    struct jpeg_decompress_struct cinfo;
    struct jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_block_smoothing = TRUE;
    jpeg_start_decompress(&cinfo);
    *width = (int)cinfo.output_width;
    *height = (int)cinfo.output_height;
    const size_t stride = (size_t)*width * 3;
    unsigned char *pixels = malloc(stride * (size_t)*height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    fclose(file);
    return pixels;
}

/* The centre of the picture scaled to cover 240 x 320, nearest source pixel per target pixel. */
static void cropCentre(const unsigned char *source, int sw, int sh, unsigned char *target)
{
    const double scale = (double)kWidth / sw > (double)kHeight / sh ? (double)kWidth / sw : (double)kHeight / sh;
    const int scaledW = (int)(sw * scale + 0.5), scaledH = (int)(sh * scale + 0.5);
    const int left = (scaledW - kWidth) / 2, top = (scaledH - kHeight) / 2;
    for (int y = 0; y < kHeight; ++y) {
        const int sy = (int)((long long)(y + top) * sh / scaledH);
        const unsigned char *row = source + (size_t)sy * sw * 3;
        for (int x = 0; x < kWidth; ++x) {
            const int sx = (int)((long long)(x + left) * sw / scaledW);
            memcpy(target + ((size_t)y * kWidth + x) * 3, row + (size_t)sx * 3, 3);
        }
    }
}

static void encode(const unsigned char *pixels, const char *path)
{
    FILE *file = fopen(path, "wb");
    if (!file) {
        perror(path);
        exit(1);
    }
    struct jpeg_compress_struct cinfo;
    struct jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = (JSAMPROW)(pixels + (size_t)cinfo.next_scanline * kWidth * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    fclose(file);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: plain-convert OUTDIR FILE...\n");
        return 2;
    }
    static unsigned char target[kWidth * kHeight * 3];
    for (int i = 2; i < argc; ++i) {
        int sw, sh;
        unsigned char *source = decode(argv[i], &sw, &sh);
        cropCentre(source, sw, sh, target);
        free(source);
        const char *name = strrchr(argv[i], '/');
        char path[4096];
        snprintf(path, sizeof path, "%s/%s", argv[1], name ? name + 1 : argv[i]);
        encode(target, path);
    }
    return 0;
}
