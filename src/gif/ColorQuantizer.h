// The octree quantizer that picks up to 236 colours for one picture: every pixel is added to
// an 8-level colour tree, whose deepest, most recently created branches are merged whenever
// the tree holds more leaves than colours are wanted.
#pragma once

#include "gif/GifColorMap.h"

#include <QImage>

#include <deque>
#include <vector>

struct TOctreeNode {
    bool leaf = false;
    qint64 pixelCount = 0;
    // Sums over every pixel of a leaf; 64 bits, so that pictures of any size keep their average.
    qint64 redSum = 0;
    qint64 greenSum = 0;
    qint64 blueSum = 0;
    // The next node in its level's reducible list (or in the pool of free nodes).
    TOctreeNode *next = nullptr;
    TOctreeNode *children[8] = {};
};

class TColorQuantizer {
public:
    explicit TColorQuantizer(int maxColors = 236, int colorBits = 8);
    TColorQuantizer(const TColorQuantizer &) = delete;
    TColorQuantizer &operator=(const TColorQuantizer &) = delete;

    // Adds one colour, then reduces the tree until it has at most maxColors leaves.
    void addColor(int red, int green, int blue);
    // Adds every pixel of an RGB32 picture, rows top to bottom, each row left to right.
    void addColors(const QImage &picture);

    int leafCount() const { return m_leafCount; }
    // One colour per leaf, walking the tree depth first with children in order 0 to 7: each
    // channel's sum divided by the pixel count, or black for a leaf without pixels.
    std::vector<TGIFColor> palette() const;

private:
    TOctreeNode *createNode(int level);
    void releaseNode(TOctreeNode *node);
    void reduce();

    TOctreeNode *m_tree = nullptr;
    int m_leafCount = 0;
    TOctreeNode *m_reducibleNodes[8] = {};
    int m_maxColors;
    int m_colorBits;

    // Nodes live in a pool: a released node is reused, so building the tree allocates little.
    std::deque<TOctreeNode> m_pool;
    TOctreeNode *m_freeNodes = nullptr;
    // The leaf the previous colour went to, while no reduction has changed the tree since.
    TOctreeNode *m_lastLeaf = nullptr;
    QRgb m_lastColor = 0;
};
