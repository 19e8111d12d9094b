// Not a test: the yardstick of the program's start-up. A window of plain Qt
// widgets with the program's controls (ten fields, a button and a
// 1000 x 1000 image) at its place and size, and Qt's defaults for everything
// else: no form description, scrolling, translations, icon, tooltips,
// accessible names or face of its own. bench_startup starts it side by side
// with the program.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Form1");
    window.move(276, 300);
    window.resize(812, 612);
    const struct {
        int left, top;
        const char* text;
    } fields[] = {{64, 0, "0,5"}, {256, 0, "0,3"}, {64, 32, "1"},   {256, 32, "1,1"}, {64, 64, "0,9"},
                  {256, 64, "1"}, {64, 104, "x"},  {256, 104, "y"}, {64, 152, "SqT"}, {256, 152, "Sq"}};
    for (const auto& field : fields)
        (new QLineEdit(field.text, &window))->setGeometry(field.left, field.top, 121, 21);
    (new QPushButton("Button1", &window))->setGeometry(512, 80, 75, 25);
    QImage surface(1000, 1000, QImage::Format_RGB32);
    surface.fill(Qt::white);
    auto* image = new QLabel(&window);
    image->setPixmap(QPixmap::fromImage(surface));
    image->setGeometry(40, 264, 1000, 1000);

    window.show();
    return QApplication::exec();
}
