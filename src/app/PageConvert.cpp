// Page 4's components by the names language and skin files give them:
//   name        control                                          handler
//   pa_4        the page (PageConvert)
//   imPa_4      background picture
//   lb2         the work list                                    setWorkList; Delete: removeSelectedOnDelete
//   pb          the gauge of a run
//   btnGo       starts the run; Stop during one (and Esc)        convertOrStop (PageConvertRun.cpp)
//   p1, imP_1   the result panel and the picture a skin may give it
//   lbWarning   the counter                                      showWorkListCount
//   imSample    the preview of the last output
#include "app/PageConvert.h"

#include "app/PageGeometry.h"
#include "lang/MessageTable.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

PageConvert::PageConvert(QWidget *form, ComponentRegistry &components, const MessageTable &messages,
                         std::function<ConversionSettings()> settings)
    : Panel(form), m_messages(messages), m_settings(std::move(settings)),
      m_progressWindow([clock = std::make_shared<QElapsedTimer>()] {
          if (!clock->isValid())
              clock->start();
          return clock->elapsed();
      })
{
    setObjectName(QStringLiteral("pa_4"));
    PageGeometry::setUpPage(this);
    components.add(this, ComponentKind::Panel);
    PageGeometry::addBackground(this, components, QStringLiteral("imPa_4"));

    lb2 =
        components.create<QListWidget>(this, QStringLiteral("lb2"), ComponentKind::OtherControl, QRect(8, 8, 353, 377));
    lb2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    NamedControl::setName(lb2, QStringLiteral("Файлы для конвертирования"));
    lb2->installEventFilter(this);
    pb = components.create<QProgressBar>(this, QStringLiteral("pb"), ComponentKind::OtherControl,
                                         QRect(8, 392, 353, 17));
    pb->setTextVisible(false);
    pb->hide();
    btnGo = components.create<QPushButton>(this, QStringLiteral("btnGo"), ComponentKind::PushButton,
                                           QRect(8, 416, 353, 33));
    btnGo->setText(QStringLiteral("Конвертировать"));
    p1 = components.create<Panel>(this, QStringLiteral("p1"), ComponentKind::Panel, QRect(376, 8, 337, 441));
    p1->setBevel(Panel::Bevel::Lowered);
    // The picture a skin may give the panel (none by design), inside its bevel.
    components.create<ImageControl>(p1, QStringLiteral("imP_1"), ComponentKind::Image, QRect(2, 2, 333, 437))
        ->setStretch(true);
    lbWarning = createLabel(components, p1, QStringLiteral("lbWarning"), QStringLiteral("Картинка 0 из 0"),
                            QRect(8, 8, 321, 17));
    imSample =
        components.create<ImageControl>(p1, QStringLiteral("imSample"), ComponentKind::Image, QRect(8, 32, 321, 401));
    // Each result whole, in its proportions.
    imSample->setStretch(true);
    imSample->setProportional(true);

    connect(btnGo, &QPushButton::clicked, this, guarded([this] { convertOrStop(); }));
    m_stopKey = new QShortcut(QKeySequence(Qt::Key_Escape), form);
    m_stopKey->setEnabled(false);
    connect(m_stopKey, &QShortcut::activated, this, [this] { m_stopRequested = true; });
}

QList<QWidget *> PageConvert::keyboardOrder() const
{
    return {lb2, btnGo};
}

void PageConvert::showWorkListCount()
{
    lbWarning->setText(m_messages.pictureCounter(0, lb2->count()));
}

void PageConvert::setWorkList(const QStringList &files)
{
    lb2->clear();
    lb2->addItems(files);
    showWorkListCount();
}

bool PageConvert::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lb2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        runHandler([this, key] { removeSelectedOnDelete(key); });
        return key == Qt::Key_Delete;
    }
    return Panel::eventFilter(watched, event);
}

// Delete removes every selected entry, from the last to the first so that removing one
// does not move the others.
void PageConvert::removeSelectedOnDelete(int key)
{
    if (key != Qt::Key_Delete)
        return;
    for (int row = lb2->count() - 1; row >= 0; --row) {
        if (lb2->item(row)->isSelected())
            delete lb2->takeItem(row);
    }
    showWorkListCount();
}
