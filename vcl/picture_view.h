#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

class QAction;
class QFont;
class QImage;

// A picture on a window, as a screen reader, the mouse and the keyboard
// meet it: the plot of a form's TImage, the program's convergence chart and
// any picture to come derive from it. A screen reader meets it as an image
// (QAccessible::Graphic) whose description is asked for when it is read.
// The right button, and with the focus the menu key or Shift+F10, open the
// menu of its actions (none: no menu). Its tooltip is asked for the point
// under the pointer. Its menu's copy and save take ExportedPicture().
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent);

    // The picture as it is shown now, for the clipboard and a file.
    virtual QImage Picture() const = 0;
    // What a screen reader reads as its description.
    virtual QString Description() const = 0;
    // What copy and save give: Picture(), unless a view adds to it (a
    // caption, the PNG's texts).
    virtual QImage ExportedPicture() const;

    // ExportedPicture() onto the clipboard as a PNG; throws Exception, in the
    // user's language, where the system does not allow it.
    void CopyPicture() const;
    // ExportedPicture() as a PNG file of that name, or in a browser as a
    // download of that name; throws Exception with the reason when it fails.
    void SavePicture(const std::string& FileName) const;

    // An entry at the end of the menu; choosing it calls run.
    QAction* AddMenuItem(const QString& caption, std::function<void()> run);

    // Tells a screen reader that is listening that Description() has changed.
    void TellDescriptionChanged();

protected:
    // The tooltip for the point under the pointer and the area it holds for,
    // in the view's coordinates: empty text for none.
    struct Hint {
        QString text;
        QRect area;
    };
    virtual Hint HintAt(QPoint point) const;
    // Where the menu opens when the keyboard opens it, in the view's
    // coordinates: near the upper left of what is in view.
    virtual QPoint KeyboardMenuPoint() const;

    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ShowMenuFromKeyboard();
};

// The picture on white with lines of text above it (the first in bold) and
// below it, in font, each wrapped to the picture's width: a picture that
// says what it shows when it is pasted or saved away from its window.
QImage CaptionedPicture(const QImage& picture, const QStringList& above, const QStringList& below, const QFont& font);
