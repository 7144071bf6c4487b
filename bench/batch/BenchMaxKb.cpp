// What --max-kb costs: for each photograph, the 240 x 320 picture quorvex-cli convert makes of
// it (crop, centre anchor) is fitted into a range of size limits below its size at quality 80,
// by the search the program uses, and the encodings it took are counted.
//   bench_maxkb FILE...
#include "convert/Geometry.h"
#include "picture/JpegCodec.h"
#include "picture/JpegSizeLimit.h"
#include "picture/Raster.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    // Limits that bind: shares of each output's size at quality 80, from a fifth to nearly all.
    std::vector<QImage> pictures;
    std::vector<qint64> atEighty;
    for (int i = 1; i < argc; ++i) {
        QImage source = JpegCodec::decodeFile(QString::fromLocal8Bit(argv[i]));
        const OutputGeometry geometry = computeGeometry(source.size(), {240, 320}, FitMode::Crop, CropAnchor::Centre);
        QImage target = Raster::newPicture(240, 320);
        Raster::stretchDraw(target, geometry.drawRect.rect(), source);
        atEighty.push_back(JpegCodec::encode(target, 80).size());
        pictures.push_back(std::move(target));
    }
    std::printf("%zu outputs of 240 x 320, %.1f to %.1f KB at quality 80; each limit a share of that size\n\n",
                pictures.size(), *std::min_element(atEighty.begin(), atEighty.end()) / 1024.0,
                *std::max_element(atEighty.begin(), atEighty.end()) / 1024.0);
    std::printf("| limit, share of the quality-80 size | encodings per output, average | most | qualities chosen |\n"
                "|---|---|---|---|\n");
    int total = 0, outputs = 0;
    for (int percent = 20; percent <= 95; percent += 5) {
        int sum = 0, most = 0, lowest = 100, highest = 0;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const LimitedJpeg limited = encodeWithin(pictures[i], 80, atEighty[i] * percent / 100, Pipeline::Smooth);
            sum += limited.encodings;
            most = std::max(most, limited.encodings);
            lowest = std::min(lowest, limited.quality);
            highest = std::max(highest, limited.quality);
        }
        total += sum;
        outputs += int(pictures.size());
        std::printf("| %d %% | %.2f | %d | %d–%d |\n", percent, double(sum) / double(pictures.size()), most, lowest,
                    highest);
    }
    std::printf("\nAll limits: %.2f encodings per output on average (%d outputs)\n", double(total) / outputs, outputs);
    return 0;
}
