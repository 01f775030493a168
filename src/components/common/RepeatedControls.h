#pragma once

#include "components/common/Control.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>
#include <memory>
#include <vector>

// One of a screen's repeated groups of controls: hole 7's up, down, score and
// par, or one column of a scorecard. Its controls are named as the screen
// names them ("Score", "Par"); the group is named after the array and its
// number from 1 ("Hole_7"), so a test reads hole 7's Score by name.
class ControlGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Control groups belong to their screen.")
    Q_PROPERTY(QString name READ objectName CONSTANT FINAL)
    Q_PROPERTY(int number READ number CONSTANT FINAL)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged FINAL)

public:
    ControlGroup(const QString &name, int number, const QStringList &controlNames, QObject *parent);

    int number() const { return m_number; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    // The control of that name; nullptr (and a warning) for a name the group
    // does not have.
    Q_INVOKABLE Control *control(const QString &name) const;
    Control *operator[](const QString &name) const { return control(name); }
    const std::vector<std::unique_ptr<Control>> &controls() const { return m_controls; }

signals:
    void visibleChanged();

private:
    int m_number;
    bool m_visible = true;
    std::vector<std::unique_ptr<Control>> m_controls;
};

// A fixed number of groups with the same controls, numbered from 1.
class ControlArray
{
public:
    ControlArray(const QString &name, int count, const QStringList &controlNames, QObject *owner);

    int size() const { return int(m_groups.size()); }
    // The group numbered number (1 .. size()), or nullptr.
    ControlGroup *group(int number) const;
    // The groups in order, for a QML Repeater.
    QList<QObject *> objects() const;

private:
    std::vector<std::unique_ptr<ControlGroup>> m_groups;
};

// Declares a screen's repeated controls: COUNT groups named NAME_1 .. NAME_COUNT,
// each with the named controls. QML reads the list as the property NAME and a
// group's control with group.control("Score"); C++ reads name(7)->control("Score").
#define SCREEN_CONTROL_ARRAY(name, count, ...)                                                     \
    Q_PROPERTY(QList<QObject *> name READ name CONSTANT FINAL)                                     \
public:                                                                                            \
    QList<QObject *> name() const { return m_##name.objects(); }                                   \
    ControlGroup *name(int number) const { return m_##name.group(number); }                        \
                                                                                                   \
private:                                                                                           \
    ControlArray m_##name{QStringLiteral(#name), count, QStringList{__VA_ARGS__}, this};
