// The file extensions the program takes, by kind: JPEG photographs, the other still pictures
// and videos. Extensions are compared without regard to letter case.
#pragma once

#include <QString>
#include <QStringList>

class FileExtensions {
public:
    // "jpg", "jpeg", "jpe": read by the program's JPEG decoder.
    static const FileExtensions &jpeg();
    // "bmp".
    static const FileExtensions &bitmap();
    // "png", "webp", "tif", "tiff" (read through Qt's image plugins), and "heic", "heif", "avif"
    // (read through libheif).
    static const FileExtensions &otherStills();
    // "avi" and the containers phones record in: "mp4", "mov", "3gp", "mkv", "webm".
    static const FileExtensions &video();

    explicit FileExtensions(QStringList extensions) : m_extensions(std::move(extensions)) {}

    // In lower case.
    const QStringList &all() const { return m_extensions; }
    // Whether the text after the last "." of the path is one of them.
    bool matches(const QString &path) const;
    // "*.a;*.b", a file list's mask of all of them.
    QString mask() const;

private:
    QStringList m_extensions;
};
