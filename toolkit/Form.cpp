#include "Form.h"

#include "Application.h"
#include "Surface.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScopedValueRollback>

namespace radovezu::toolkit {

namespace {

// The border a window keeps right of and below its controls when it is not maximized.
constexpr int ContentBorder = 120; // twips

Qt::Alignment alignmentOf(Align align)
{
    return Qt::AlignTop | (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

} // namespace

Form::Form(const FormDesign &design, QWidget *parent)
    : QWidget(parent)
    , m_design(design)
{
    setObjectName(QLatin1String(design.name));
    setWindowTitle(translatedText(design.context, design.caption));
    setFont(toQFont(design.font));
    applyColors();
    setAutoFillBackground(true);
    m_surface = new Surface(this);
}

Form::~Form() = default;

void Form::closeForm()
{
    // A window in the frame closes with the frame's window around it, which destroys both
    // once the handler that closes it returns.
    m_closing = true;
    if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
        window->close();
    else
        close();
}

void Form::setMenu(const std::vector<MenuEntry> &entries)
{
    qDeleteAll(m_menu);
    m_menu = createMenu(entries, this, m_design.context);
}

void Form::addKey(Keys keys, std::function<void()> onPress)
{
    toolkit::addKey(this, keys, Qt::WidgetWithChildrenShortcut, std::move(onPress));
}

void Form::setFocusChain(std::span<QWidget *const> chain)
{
    QWidget *previous = nullptr;
    for (QWidget *next : chain) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

LineShape *Form::bindLine(const char *name) const
{
    for (const auto &line : m_lines) {
        if (qstrcmp(line->row().name, name) == 0)
            return line.get();
    }
    missingControl("LineShape", name);
}

void Form::missingControl(const char *kind, const char *name) const
{
    qFatal("Window %s has no %s named %s in its layout table", qPrintable(objectName()), kind,
           name);
}

void Form::drawCircle(float x, float y, float radius, const Color &color)
{
    m_surface->drawCircle(toPixels(x, y), twipsToPixels(radius, dpi()), color);
}

void Form::describeDrawing(const QString &name, const QString &description)
{
    m_surface->setAccessibleName(name);
    m_surface->setAccessibleDescription(description);
}

void Form::refresh()
{
    m_surface->clear();
    update();
}

void Form::repaintArea(const QRect &area)
{
    m_surface->wipe(area);
    update(area);
}

double Form::dpi() const
{
    return logicalDpiX();
}

QPointF Form::toPixels(double x, double y) const
{
    return {twipsToPixels(x, dpi()), twipsToPixels(y, dpi())};
}

QRect Form::toPixels(const TwipRect &rect) const
{
    return toPixelRect(rect, dpi());
}

QSize Form::designSize() const
{
    return toPixels(TwipRect{0, 0, m_design.width, m_design.height}).size();
}

QSize Form::sizeHint() const
{
    if (m_design.width > 0 && m_design.height > 0)
        return designSize();
    // A window designed to fill the frame: what it holds reaches this far right and
    // down, and a narrow border of the window's colour follows.
    QSize extent;
    const auto reach = [&extent](const QRect &rect) {
        extent = extent.expandedTo(QSize(rect.right() + 1, rect.bottom() + 1));
    };
    const auto controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls) {
        if (control != m_surface)
            reach(control->geometry());
    }
    for (const auto &line : m_lines)
        reach(line->pixelBounds());
    const int border = qRound(twipsToPixels(ContentBorder, dpi()));
    return extent + QSize(border, border);
}

QSize Form::minimumSizeHint() const
{
    return sizeHint();
}

CommandButton *Form::defaultButton() const
{
    return buttonWith([](const CommandButton &b) { return b.isDefault(); });
}

void Form::build(std::span<const ControlSpec> controls, std::span<const LineSpec> lines)
{
    for (const LineSpec &row : lines)
        m_lines.push_back(std::make_unique<LineShape>(*this, row));

    for (const ControlSpec &row : controls)
        createControl(row);
    m_surface->lower();
}

QWidget *Form::createControl(const ControlSpec &row)
{
    const char *context = row.context ? row.context : m_design.context;
    const QString text = translatedText(context, row.text);
    // A control in a frame is the frame's child: assistive technology reads the frame's
    // caption as the name of the group it enters, and the group's members as its own.
    QWidget *parent = this;
    if (row.container)
        parent = bind<QGroupBox>(row.container);
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new Label(text, parent);
        label->setAlignment(alignmentOf(row.align));
        label->setTextFormat(Qt::PlainText); // runs of blanks stand as typed
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = new TextBox(text, parent);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = box;
        break;
    }
    case ControlKind::OptionButton: {
        auto *option = new OptionButton(text, parent);
        if (!m_options) {
            m_options = new QButtonGroup(this);
            m_options->setExclusive(true);
        }
        m_options->addButton(option);
        option->setChecked(row.selected);
        option->followSelection();
        widget = option;
        break;
    }
    case ControlKind::CommandButton: {
        auto *button = new CommandButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(row.isDefault);
        button->setCancel(row.isCancel);
        widget = button;
        break;
    }
    case ControlKind::Frame:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar: {
        auto *bar = new ScrollBar(
            row.kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal, parent);
        bar->setRange(row.range.min, row.range.max);
        bar->setSingleStep(row.range.smallChange);
        bar->setPageStep(row.range.largeChange);
        bar->setValue(row.range.value);
        widget = bar;
        break;
    }
    case ControlKind::PictureBox:
        widget = new PictureBox(parent);
        break;
    }

    widget->setObjectName(QLatin1String(row.name));
    if (row.accessibleName)
        widget->setAccessibleName(translatedText(context, row.accessibleName));
    if (row.font)
        widget->setFont(toQFont(*row.font));
    if (row.fore || row.back) {
        m_colors.push_back({widget, row.fore, row.back});
        applyColors(m_colors.back());
    }
    // Every control stands over the drawing surface and hides it under the window's colour
    // (or the one its row gives it), buttons and frames too: nothing drawn there shows
    // through a caption. An option fills its caption alone, to leave its frame's border be.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(row.kind != ControlKind::OptionButton);
    // The row's rect is in the window's twips: a frame's control stands to the pixel where
    // it would stand as the window's own.
    widget->setGeometry(toPixels(row.rect).translated(-parent->mapTo(this, QPoint(0, 0))));
    if (row.kind == ControlKind::OptionButton && widget->width() < widget->sizeHint().width()) {
        // The stand-in font runs a little wider than the design font; an option's
        // caption grows to the right rather than lose its last letters.
        widget->resize(widget->sizeHint().width(), widget->height());
    }
    if (row.autoSize) {
        if (auto *label = qobject_cast<Label *>(widget))
            label->setAutoSize(true);
        else if (auto *picture = qobject_cast<PictureBox *>(widget))
            picture->setAutoSize(true);
    }
    return widget;
}

CommandButton *Form::buttonWith(bool (*role)(const CommandButton &)) const
{
    const auto buttons = findChildren<CommandButton *>(Qt::FindDirectChildrenOnly);
    for (CommandButton *button : buttons) {
        if (button->isEnabled() && role(*button))
            return button;
    }
    return nullptr;
}

void Form::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const auto &line : m_lines) {
        if (!event->region().intersects(line->pixelBounds()))
            continue;
        const LineSpec &row = line->row();
        QPen pen(row.color.inkIn(palette(), GraphicContrast), row.width);
        pen.setStyle(row.style == LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // A line wider than a pixel grows right of and below its end points, not both
        // ways: two lines at one height, a wide light one under a thin dark one, show
        // as an etched groove.
        const double grow = row.width > 1 ? row.width / 2.0 : 0.0;
        const QPointF shift(row.y1 == row.y2 ? 0.0 : grow, row.x1 == row.x2 ? 0.0 : grow);
        painter.drawLine(toPixels(row.x1, row.y1) + shift, toPixels(row.x2, row.y2) + shift);
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_surface->setGeometry(rect());
}

void Form::applyColors()
{
    const QScopedValueRollback applying(m_applyingColors, true);
    // Each time from the scheme as it is now: the colours the window had are let go.
    setPalette(QPalette());
    const QPalette scheme = palette();
    // A scheme that asks for contrast keeps its own grounds: its light text would vanish on
    // the design's pale ones.
    QPalette own;
    if (!asksForContrast(scheme))
        own.setColor(QPalette::Window, m_design.back.toQColor(scheme));
    own.setColor(QPalette::WindowText, m_design.fore.inkIn(scheme, TextContrast));
    setPalette(own);
    for (const ControlColors &row : m_colors)
        applyColors(row);
}

void Form::applyColors(const ControlColors &row)
{
    if (!row.control)
        return;
    row.control->setPalette(QPalette());
    const QPalette inherited = row.control->palette();
    QPalette colors;
    if (row.fore)
        colors.setColor(QPalette::WindowText, row.fore->inkIn(inherited, TextContrast));
    if (row.back && !asksForContrast(inherited)) {
        const QColor back = row.back->toQColor(inherited);
        colors.setColor(QPalette::Window, back);
        colors.setColor(QPalette::Base, back);
    }
    row.control->setPalette(colors);
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::ApplicationPaletteChange) &&
        !m_applyingColors)
        applyColors();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    CommandButton *button = nullptr;
    if (event->key() == Qt::Key_Escape) {
        button = buttonWith([](const CommandButton &b) { return b.isCancel(); });
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The focused button answers Enter; otherwise the default button does.
        button = qobject_cast<CommandButton *>(focusWidget());
        if (!button)
            button = defaultButton();
    }
    if (button) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A close the program did not ask for comes from the user, who has nothing to close a
    // window without a control box with.
    if (!m_closing && !m_design.controlBox) {
        event->ignore();
        return;
    }
    m_closing = true;
    emit closing();
    QWidget::closeEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    // The focus chain runs through every window of the frame. Past this window's last
    // control it comes back to its first, never to the frame or another window: a screen
    // reader then announces the control that has the focus, not the window around it.
    const auto takesTab = [this](const QWidget *widget) {
        return (widget == this || isAncestorOf(widget)) &&
               (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() &&
               widget->isVisibleTo(this) && widget->isEnabled();
    };
    QWidget *from = QApplication::focusWidget();
    if (!from || !(from == this || isAncestorOf(from)))
        from = focusWidget() ? focusWidget() : this;
    for (QWidget *candidate = next ? from->nextInFocusChain() : from->previousInFocusChain();
         candidate && candidate != from;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        if (takesTab(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // The only control there is keeps the focus.
    return takesTab(from);
}

} // namespace radovezu::toolkit
