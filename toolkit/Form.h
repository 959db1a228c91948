#pragma once

#include "Controls.h"
#include "Keys.h"
#include "Layout.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QButtonGroup;

namespace radovezu::toolkit {

class Surface;

// A child window of the frame, built from its layout table. Each control carries the
// name the table gives it as its object name. The window's background, its line shapes
// and the circles drawn on it make one surface that lies under every control.
class Form : public QWidget, public LineHost {
    Q_OBJECT
public:
    explicit Form(const FormDesign &design, QWidget *parent = nullptr);
    ~Form() override;

    const FormDesign &design() const { return m_design; }

    // The load handler: runs once, after the window is built and before it is shown.
    virtual void load() {}

    // Closes and destroys this window with its contents, whether or not the user could.
    void closeForm();
    // From the moment a close is under way: the window is as good as gone, even while the
    // handler that closed it still runs.
    bool isClosing() const { return m_closing; }

    // The window's own menu, shown in the frame's menu bar while it is the active child.
    void setMenu(const std::vector<MenuEntry> &entries);
    const QList<QAction *> &menuActions() const { return m_menu; }

    // Keys that work wherever the focus is inside the window, beside its menu rather than
    // in it: key sequences such as "F7".
    void addKey(Keys keys, std::function<void()> onPress);

    // The order Tab walks the controls in.
    void setFocusChain(std::span<QWidget *const> chain);

    // The control that this window's layout tables name so, on the window or in one of its
    // frames. A window without it cannot work, so a name missing from the tables, or a
    // control of another kind, stops the program at once, naming the window and the control.
    template <class T> T *bind(const char *name) const
    {
        if (T *found = findChild<T *>(QLatin1String(name)))
            return found;
        missingControl(T::staticMetaObject.className(), name);
    }
    // Line shapes are no widgets; they are bound by the name their table row gives them.
    LineShape *bindLine(const char *name) const;

    // Circle outline in twips on the surface; it stays until its area is wiped.
    void drawCircle(float x, float y, float radius, const Color &color);
    // What assistive technology says the drawing surface shows.
    void describeDrawing(const QString &name, const QString &description);
    // Repaints the whole window, which removes every drawn circle.
    void refresh();
    // Repaints part of the window, in pixels, removing the circles there.
    void repaintArea(const QRect &area) override;

    double dpi() const;
    QPointF toPixels(double x, double y) const override;
    QRect toPixels(const TwipRect &rect) const;
    // The client size the design asks for, in pixels.
    QSize designSize() const;
    // The client size that shows the whole design when the window is not maximized: the
    // design size, or where the design fills the frame, what its controls and lines cover.
    QSize sizeHint() const override;
    // Any smaller and controls would be cut off; the frame scrolls instead.
    QSize minimumSizeHint() const override;

    // The button Enter presses, which has the focus when the window opens; null if none.
    CommandButton *defaultButton() const;

signals:
    // The window's own menu asks the frame for its help page, or to leave the window.
    void helpRequested();
    void exitRequested();
    // The window has accepted a close, by whatever road; it is destroyed soon after.
    void closing();

protected:
    // Adds the controls and lines of a layout table. Every control lies over the surface,
    // opaque in its colours, the controls among themselves in table order; a window may
    // build from more than one table.
    void build(std::span<const ControlSpec> controls, std::span<const LineSpec> lines = {});

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A scheme changed while the window is open gives it the colours it would open in.
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Tab and Shift+Tab go round this window's own controls and never leave it.
    bool focusNextPrevChild(bool next) override;

private:
    [[noreturn]] void missingControl(const char *kind, const char *name) const;
    QWidget *createControl(const ControlSpec &row);
    CommandButton *buttonWith(bool (*role)(const CommandButton &)) const;
    // The design's colours over the scheme's, for the window and every control whose row
    // gives colours of its own; under a scheme that asks for contrast, the scheme's.
    void applyColors();

    // A control whose row gives it colours of its own.
    struct ControlColors {
        QPointer<QWidget> control;
        std::optional<Color> fore;
        std::optional<Color> back;
    };
    void applyColors(const ControlColors &row);

    FormDesign m_design;
    bool m_closing = false;
    bool m_applyingColors = false;
    std::vector<ControlColors> m_colors;
    std::vector<std::unique_ptr<LineShape>> m_lines;
    QList<QAction *> m_menu;
    QButtonGroup *m_options = nullptr;
    Surface *m_surface = nullptr;
};

} // namespace radovezu::toolkit
