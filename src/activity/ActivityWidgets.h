#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>
#include <QWidget>

class QMouseEvent;

// A label of the activity board. Its caption follows the access-key convention of captions: a
// doubled "&" shows one ampersand (captions come through escapeAmpersands), and nothing in it is
// taken as markup, so "<space>" shows as written. A caption too wide for the label first wraps
// to a second line (when the label may wrap and is tall enough for two), then is drawn in a
// smaller font, down to a readable minimum, and beyond that cut at its end ("Putting the
// tooth…"), so that it still reads from its beginning.
class CaptionLabel : public QWidget {
    Q_OBJECT
public:
    CaptionLabel(QWidget* parent, const QString& name);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // The caption as it reads on the screen (one "&" for each doubled one).
    QString shownText() const { return shownTextOf(caption_); }
    static QString shownTextOf(const QString& caption);

    void setColors(const QColor& background, const QColor& text);
    // The font's pixel size the label uses when the caption fits.
    void setPixelSize(int pixels);
    int pixelSize() const { return pixelSize_; }
    // The smallest pixel size the caption shrinks to before it is cut (9 unless set).
    void setMinimumPixelSize(int pixels);
    // Whether the caption may take a second line (at most two).
    void setWrapsToTwoLines(bool wraps);
    // The height two lines take at the label's pixel size.
    int twoLineHeight() const;
    // Whether `caption` needs a second line in a label `width` pixels wide at this label's pixel size.
    bool needsTwoLines(const QString& caption, int width) const;

    // How the caption is drawn at the label's current size: the pixel size and the lines (one
    // or two; a line that does not fit even at the smallest size is cut with "…").
    struct Fit {
        int pixels = 0;
        QStringList lines;
    };
    Fit fitted() const;
    int fittedPixelSize() const { return fitted().pixels; }

Q_SIGNALS:
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QFont fontOfSize(int pixels) const;
    // The caption in at most `maxLines` lines `room` pixels wide; `fits` says whether it went in whole.
    QStringList linesAt(int pixels, int room, int maxLines, bool* fits) const;

    QString caption_;
    QColor background_ = Qt::white;
    QColor text_ = Qt::black;
    int pixelSize_ = 16;
    int minimumPixelSize_ = 9;
    bool wraps_ = false;
};

// A panel that reports a click on itself (not on its children).
class ClickFrame : public QFrame {
    Q_OBJECT
public:
    ClickFrame(QWidget* parent, const QString& name);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A rectangle outline that lets every click through to what lies under it.
class ScanShape : public QWidget {
    Q_OBJECT
public:
    ScanShape(QWidget* parent, const QString& name);

    void setBorder(int width, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int borderWidth_ = 8;
    QColor color_ = QColor(255, 214, 0);
};
