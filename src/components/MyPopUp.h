#pragma once

#include <QtQmlIntegration>
#include <QObject>
#include <QString>

// One alert pop-up: its title, its message and where it stands. The QML layer
// opens it as a non-modal pop-up; its button and its close control close it.
class MyPopUp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Alerts are opened by GolfFunctions::ShowAlert.")
    Q_PROPERTY(QString ErrorMesg READ ErrorMesg CONSTANT FINAL)
    Q_PROPERTY(QString DisplayTitle READ DisplayTitle CONSTANT FINAL)
    Q_PROPERTY(QString owner READ owner CONSTANT FINAL)
    Q_PROPERTY(int x READ x NOTIFY placed FINAL)
    Q_PROPERTY(int y READ y NOTIFY placed FINAL)
    Q_PROPERTY(int width READ width NOTIFY placed FINAL)

public:
    static constexpr int MinimumWidth = 200;

    explicit MyPopUp(QObject *parent = nullptr);

    void init(const QString &message, const QString &title);

    QString ErrorMesg() const { return m_message; }
    QString DisplayTitle() const { return m_title; }
    // The objectName of the container the alert was opened over.
    QString owner() const { return m_owner; }
    void setOwner(const QString &owner) { m_owner = owner; }

    int x() const { return m_x; }
    int y() const { return m_y; }
    int width() const { return m_width; }

    // Sets the width and the x position; the y position waits for the height
    // the pop-up takes once it is open.
    void place(int x, int width, int screenHeight);
    // The pop-up is open and has this height: stand it at mid-height.
    Q_INVOKABLE void opened(int height);
    // The member closed it (button or close control).
    Q_INVOKABLE void close();

signals:
    void placed();
    void closed();

private:
    QString m_message;
    QString m_title;
    QString m_owner;
    int m_x = 0;
    int m_y = 0;
    int m_width = MinimumWidth;
    int m_screenHeight = 0;
};
