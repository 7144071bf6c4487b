// The main window created in a program folder of its own, with a scripted dialog service.
#pragma once

#include "app/MainWindow.h"
#include "gif/GifAnimation.h"
#include "support/QStringPrinting.h"
#include "support/TemporaryProgramFolder.h"
#include "widgets/ScriptedDialogs.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

class Form1Fixture : public ::testing::Test, protected TemporaryProgramFolder {
protected:
    // A looping GIF of `size` whose first frame is red and second blue; returns its path.
    QString writeRedBlueGif(const QString &name, QSize size) const
    {
        TGIFImage gif;
        prepareAnimation(gif);
        for (QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
            QImage frame(size, QImage::Format_RGB32);
            frame.fill(colour);
            addAnimationFrame(gif, frame, 7);
        }
        gif.saveToFile(path(name));
        return path(name);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    MainWindow &createForm()
    {
        m_form = std::make_unique<MainWindow>();
        m_form->show();
        return *m_form;
    }

    template <class T> T *control(const char *name) const
    {
        T *found = m_form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Files dragged from a file manager over the window and dropped, as a list of file URLs;
    // a drop is taken only by a window that accepted the drag coming in.
    void dropFiles(const QStringList &paths) const
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_form.get(), &enter);
        QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_form.get(), &drop);
    }

    ScriptedDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_form;
};
