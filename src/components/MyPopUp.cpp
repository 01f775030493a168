/*
 * Holds an alert's texts and position; place must run before opened, which centres on the screen
 * height it stored.
 */
#include "components/MyPopUp.h"

#include <cmath>

MyPopUp::MyPopUp(QObject *parent) : QObject(parent) {}

void MyPopUp::init(const QString &message, const QString &title)
{
    m_message = message;
    m_title = title;
}

void MyPopUp::place(int x, int width, int screenHeight)
{
    m_x = x;
    m_width = qMax(width, int(MinimumWidth));
    m_screenHeight = screenHeight;
    emit placed();
}

void MyPopUp::opened(int height)
{
    // Height 301 on a 600 screen gives 149; a taller pop-up goes negative.
    m_y = int(std::floor(m_screenHeight / 2.0 - height / 2.0));
    emit placed();
}

void MyPopUp::close()
{
    emit closed();
}
