// A panel: a container with an optional caption drawn inside it and a bevel around it.
#pragma once

#include <QFrame>

class Panel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { None, Lowered, Raised };

    explicit Panel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setCaptionAlignment(Qt::Alignment alignment);
    // A page keeps its caption for the language files but does not draw it.
    void setCaptionShown(bool shown);
    void setBevel(Bevel bevel);
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_captionShown = true;
};
