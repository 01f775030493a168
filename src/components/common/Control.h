#pragma once

#include <QtQmlIntegration>
#include <QObject>
#include <QString>

class Screen;

// One control of a screen (label, caption button, button, input, group, busy
// indicator) as the member sees it: its text, whether it is shown, whether it
// takes input, and its named text style ("orangef", "blackf", ...). The QML
// view binds to these; tests read them.
class Control : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
    // Its name as the screen names it (the object name, which QML cannot
    // read ahead of time).
    Q_PROPERTY(QString name READ objectName CONSTANT FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY textChanged FINAL)

public:
    Control(const QString &name, QObject *parent, const QString &text = QString());

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QString styleName() const { return m_styleName; }
    void setStyleName(const QString &styleName);

    // An input's placeholder is a hint that the field holds as its own text.
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    bool showsPlaceholder() const { return !m_placeholder.isEmpty() && m_text == m_placeholder; }

    // Focus events of an input, forwarded by the view: the owning screen's
    // placeholder rule runs ("I" on focus, "O" when it is left).
    Q_INVOKABLE void focusIn();
    Q_INVOKABLE void focusOut();

signals:
    void textChanged();
    void visibleChanged();
    void enabledChanged();
    void styleNameChanged();
    void placeholderChanged();

private:
    Screen *screen() const;

    QString m_text;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_styleName;
    QString m_placeholder;
};

// Declares one control of a screen under its own name: a QML property, an
// accessor and the member itself, owned by the screen.
#define SCREEN_CONTROL(name)                                                                       \
    Q_PROPERTY(Control *name READ name CONSTANT FINAL)                                             \
public:                                                                                            \
    Control *name() { return &m_##name; }                                                          \
                                                                                                   \
private:                                                                                           \
    Control m_##name{QStringLiteral(#name), this};
