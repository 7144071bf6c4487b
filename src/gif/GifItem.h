// The parts every GIF image is made of: items that belong to one image, owning lists of
// them, the GIF version an item needs, and the warnings an item may issue.
#pragma once

#include "gif/GifQuirks.h"
#include "gif/GifStream.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

class TGIFImage;

enum class GIFVersion { Unknown, GIF87a, GIF89a };

enum class GIFSeverity { Information, Warning, Error };

class TGIFItem {
public:
    explicit TGIFItem(TGIFImage *image) : m_image(image) {}
    virtual ~TGIFItem() = default;
    TGIFItem(const TGIFItem &) = delete;
    TGIFItem &operator=(const TGIFItem &) = delete;

    TGIFImage *image() const { return m_image; }

    // The oldest version of the format that can hold the item.
    virtual GIFVersion version() const { return GIFVersion::GIF87a; }
    // Passes a warning to the image's warning handler, if it has one.
    void warning(GIFSeverity severity, const QString &message) const;
    // The warning of a tolerated defect, if it has one.
    void warning(GifQuirk quirk) const;

    virtual void saveToStream(GifOutput &out) const = 0;

private:
    TGIFImage *m_image;
};

// An ordered list that owns its items: removing an item releases it.
template <class Item> class TGIFList {
public:
    TGIFList() = default;
    TGIFList(const TGIFList &) = delete;
    TGIFList &operator=(const TGIFList &) = delete;
    ~TGIFList() { clear(); }

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    Item *at(int index) const { return m_items[size_t(index)].get(); }
    Item *operator[](int index) const { return at(index); }
    int indexOf(const Item *item) const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == item)
                return int(i);
        return -1;
    }

    // Appends the item and returns its index.
    int add(std::unique_ptr<Item> item)
    {
        m_items.push_back(std::move(item));
        return count() - 1;
    }
    // Takes the item out of the list without releasing it.
    std::unique_ptr<Item> take(const Item *item)
    {
        const int index = indexOf(item);
        if (index < 0)
            return nullptr;
        std::unique_ptr<Item> taken = std::move(m_items[size_t(index)]);
        m_items.erase(m_items.begin() + index);
        return taken;
    }
    void remove(const Item *item) { take(item); }
    void clear()
    {
        // Items may look for themselves in the list while they are released; they no longer find themselves.
        std::vector<std::unique_ptr<Item>> items;
        items.swap(m_items);
        items.clear();
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<Item>> m_items;
};
