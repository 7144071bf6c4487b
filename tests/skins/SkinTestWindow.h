// A small main window in a program folder of its own, with one control of each kind a skin
// treats apart, and helpers to write skin files and pictures beside it.
#pragma once

#include "support/TemporaryProgramFolder.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SkinTestWindow : public ::testing::Test, protected TemporaryProgramFolder {
protected:
    SkinTestWindow()
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("Skins/blue"));
        m_form.setObjectName(QStringLiteral("Form1"));
        m_form.resize(400, 300);
        m_label = createLabel(m_components, &m_form, QStringLiteral("Label9"), QStringLiteral("Помощь"),
                              QRect(37, 212, 82, 24));
        m_image = m_components.create<ImageControl>(&m_form, QStringLiteral("imFon"), ComponentKind::Image,
                                                    QRect(-1, -1, 40, 30));
        m_exit = m_components.create<ImageControl>(&m_form, QStringLiteral("imExit"), ComponentKind::Image,
                                                   QRect(300, 250, 73, 25));
        m_group = m_components.create<QGroupBox>(&m_form, QStringLiteral("GroupBox1"), ComponentKind::GroupBox,
                                                 QRect(10, 10, 200, 100));
        m_tabs = m_components.create<QTabWidget>(&m_form, QStringLiteral("pc1"), ComponentKind::OtherControl,
                                                 QRect(220, 10, 170, 150));
        m_sheet = m_components.add(new QWidget, ComponentKind::TabSheet);
        m_sheet->setObjectName(QStringLiteral("TabSheet1"));
        m_tabs->addTab(m_sheet, QStringLiteral("Кадры"));
        m_edit = m_components.create<QLineEdit>(&m_form, QStringLiteral("edFirst"), ComponentKind::OtherControl,
                                                QRect(10, 120, 80, 20));
        m_menu = new QAction(QStringLiteral("Предпросмотр картинок"), &m_form);
        m_menu->setObjectName(QStringLiteral("N3"));
        m_components.add(m_menu, ComponentKind::MenuItem);
        m_edit->hide(); // hidden controls are skinned like any other
    }

    // A one-colour picture of this size.
    void writePicture(const QString &name, const QColor &colour, QSize size = QSize(8, 6)) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path(name)));
    }

    QWidget m_form;
    ComponentRegistry m_components{&m_form};
    QLabel *m_label = nullptr;
    ImageControl *m_image = nullptr;
    ImageControl *m_exit = nullptr;
    QGroupBox *m_group = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_sheet = nullptr;
    QLineEdit *m_edit = nullptr;
    QAction *m_menu = nullptr;
};
