#include "gif/ColorQuantizer.h"

TColorQuantizer::TColorQuantizer(int maxColors, int colorBits) : m_maxColors(maxColors), m_colorBits(colorBits)
{
}

TOctreeNode *TColorQuantizer::createNode(int level)
{
    TOctreeNode *node;
    if (m_freeNodes) {
        node = m_freeNodes;
        m_freeNodes = node->next;
        *node = TOctreeNode{};
    } else {
        node = &m_pool.emplace_back();
    }
    if (level == m_colorBits) {
        node->leaf = true;
        ++m_leafCount;
    } else {
        node->next = m_reducibleNodes[level];
        m_reducibleNodes[level] = node;
    }
    return node;
}

void TColorQuantizer::releaseNode(TOctreeNode *node)
{
    node->next = m_freeNodes;
    m_freeNodes = node;
}

void TColorQuantizer::addColor(int red, int green, int blue)
{
    const QRgb color = qRgb(red, green, blue);
    TOctreeNode *leaf = color == m_lastColor ? m_lastLeaf : nullptr;
    if (!leaf) {
        TOctreeNode **slot = &m_tree;
        for (int level = 0;; ++level) {
            if (!*slot)
                *slot = createNode(level);
            if ((*slot)->leaf)
                break;
            const int mask = 0x80 >> level;
            const int shift = 7 - level;
            const int index = ((red & mask) >> shift) << 2 | ((green & mask) >> shift) << 1 | ((blue & mask) >> shift);
            slot = &(*slot)->children[index];
        }
        leaf = *slot;
    }
    ++leaf->pixelCount;
    leaf->redSum += red;
    leaf->greenSum += green;
    leaf->blueSum += blue;
    m_lastColor = color;
    m_lastLeaf = leaf;
    if (m_leafCount > m_maxColors) {
        m_lastLeaf = nullptr;
        while (m_leafCount > m_maxColors)
            reduce();
    }
}

void TColorQuantizer::addColors(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            addColor(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
}

void TColorQuantizer::reduce()
{
    // The deepest level with a reducible node; level 0 when every deeper list is empty.
    int level = m_colorBits - 1;
    while (level > 0 && !m_reducibleNodes[level])
        --level;
    TOctreeNode *node = m_reducibleNodes[level];
    if (!node)
        return;
    m_reducibleNodes[level] = node->next;
    node->next = nullptr;

    int children = 0;
    for (TOctreeNode *&child : node->children) {
        if (!child)
            continue;
        node->pixelCount += child->pixelCount;
        node->redSum += child->redSum;
        node->greenSum += child->greenSum;
        node->blueSum += child->blueSum;
        releaseNode(child);
        child = nullptr;
        ++children;
    }
    node->leaf = true;
    m_leafCount -= children - 1;
}

namespace {
void collectLeaves(const TOctreeNode *node, std::vector<TGIFColor> &colors)
{
    if (!node)
        return;
    if (node->leaf) {
        const qint64 n = node->pixelCount;
        colors.push_back(
            n == 0 ? TGIFColor{}
                   : TGIFColor{quint8(node->redSum / n), quint8(node->greenSum / n), quint8(node->blueSum / n)});
        return;
    }
    for (const TOctreeNode *child : node->children)
        collectLeaves(child, colors);
}
} // namespace

std::vector<TGIFColor> TColorQuantizer::palette() const
{
    std::vector<TGIFColor> colors;
    collectLeaves(m_tree, colors);
    return colors;
}
