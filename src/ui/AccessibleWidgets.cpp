/*
 * Gives Qt's accessibility layer its own answers for menus, links, warnings, labels with links and
 * certain dialog windows. install() registers createFor, which Qt calls with a class name and an
 * object; a null result leaves the object to Qt's other factories and defaults. Most interfaces
 * here wrap a widget, override a few answers and pass the rest to QAccessibleWidget. A label with
 * links goes further: its text is parsed by anchors() on each query, and each link found is handed
 * out as a child interface that acts through the label.
 */
#include "ui/AccessibleWidgets.h"

#include "ui/WebLink.h"
#include "ui/Widgets.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

namespace {

// Qt names a menu on Linux by its current value ("MB/s"), leaving the name to a label beside
// it; these menus have no such label, so their own name is read and the value as the value.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The cast holds because the constructor accepts nothing but a QComboBox.
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // Without an accessible name the current text stands in, so the menu is never left
            // nameless while it shows something; name and value are then the same, such as "MB/s".
            const QString name = box()->accessibleName();
            return name.isEmpty() ? box()->currentText() : name;
        }
        case QAccessible::Value: return box()->currentText();
        default: return QAccessibleWidget::text(t);
        }
    }

    // Its one child is the list it opens.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    // Mirrors child(): the view is index 0 and anything else, null included, is -1. The two have
    // to agree, or a client walking from the list to its parent and back would lose its place.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Read from the view at the time of the query, the same test doAction() uses to choose
        // between opening and closing.
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        // The two actions handled here come first, followed by those of the base class, which
        // doAction() passes on to it.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            // Both actions toggle: a list that is showing is closed, otherwise it is opened.
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == showMenuAction() || name == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// A link followed by pressing it.
class WebLinkAccessible : public QAccessibleWidget {
public:
    explicit WebLinkAccessible(WebLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    WebLink *link() const { return static_cast<WebLink *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // Here the visible text is the fallback for the name, and the address is given
            // separately as the value, so a listener can hear where the link leads before
            // following it.
            return link()->accessibleName().isEmpty() ? link()->text() : link()->accessibleName();
        case QAccessible::Value: return link()->url().toString();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            // A disabled link swallows the action: it returns without clicking and without handing
            // the press to the base class.
            if (link()->isEnabled())
                link()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// Identifies a link by its words and its target rather than its position, so a link is still
// recognised when the label's text changes around it.
struct Anchor {
    QString text;
    QString href;
    bool operator==(const Anchor &) const = default;
};

// The links of a label's text, in reading order.
QList<Anchor> anchors(const QLabel &label)
{
    QTextDocument document;
    // Every format other than Markdown is read as HTML here; labels set to plain text are turned
    // away by mayHoldLinks() before an interface is made for them.
    if (label.textFormat() == Qt::MarkdownText)
        document.setMarkdown(label.text());
    else
        document.setHtml(label.text());
    QList<Anchor> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool inAnchor = false; // the last fragment was part of a link: this one may go on with it
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                inAnchor = false;
                continue;
            }
            const QString text = fragment.fragment().text();
            // Qt splits text into fragments wherever the formatting changes, so a link reading
            // "the full guide" with "full" in bold arrives as three pieces; they are joined into
            // one entry. Ordinary text in between resets inAnchor, so two links to the same
            // address with words between them stay two.
            if (inAnchor && found.last().href == format.anchorHref())
                found.last().text += text;
            else
                found.append({text, format.anchorHref()});
            inAnchor = true;
        }
    }
    return found;
}

// A quick look for the start of an HTML anchor or the middle of a Markdown link, made before any
// parsing. A chance match costs little: the label then simply reads as a sentence with no
// children.
bool mayHoldLinks(const QLabel &label)
{
    if (label.textFormat() == Qt::PlainText)
        return false;
    const QString &text = label.text();
    return text.contains(QLatin1String("<a ")) || text.contains(QLatin1String("]("));
}

// One link inside a label's sentence: no widget of its own, so it answers for the label.
class TextLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TextLinkAccessible(QLabel *label, Anchor anchor) : m_label(label), m_anchor(std::move(anchor))
    {
    }

    const Anchor &anchor() const { return m_anchor; }

    // Valid only while the label lives and its present text still holds this link. After a change
    // of text the interface reports itself invalid instead of speaking for a link that is gone.
    bool isValid() const override { return m_label && anchors(*m_label).contains(m_anchor); }
    // With no object behind it, Qt can't find or delete this interface through one;
    // LinkedTextAccessible registers it by id and deletes it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_label ? m_label->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_label ? QAccessible::queryAccessibleInterface(m_label.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return m_anchor.text;
        case QAccessible::Value: return m_anchor.href;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        // The rectangle of the whole label in screen coordinates, since the link's own place
        // within the sentence isn't worked out.
        return m_label ? QRect(m_label->mapToGlobal(QPoint()), m_label->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.linked = true;
        if (!m_label || !m_label->isVisible())
            state.invisible = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the action methods through this cast. Without it a screen reader could see the
        // link but would have no way to follow it.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !m_label || !m_label->isEnabled())
            return;
        // Follows the label's own setting, so the action does what a mouse click would: either the
        // desktop opens the address, or linkActivated tells whoever is connected to the label.
        if (m_label->openExternalLinks())
            QDesktopServices::openUrl(QUrl(m_anchor.href));
        else
            Q_EMIT m_label->linkActivated(m_anchor.href);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Becomes null when the label is destroyed while a client still holds this interface, which is
    // why each use of it is preceded by a check.
    QPointer<QLabel> m_label;
    Anchor m_anchor;
};

// A sentence with links in it: read as the sentence, its links its children.
class LinkedTextAccessible : public QAccessibleWidget {
public:
    explicit LinkedTextAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    ~LinkedTextAccessible() override
    {
        // The link interfaces have no object whose destruction would remove them, so they are
        // deleted here together with the label's interface.
        for (const QAccessible::Id id : std::as_const(m_links))
            QAccessible::deleteAccessibleInterface(id);
    }

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!label()->accessibleName().isEmpty())
            return label()->accessibleName();
        QTextDocument document;
        if (label()->textFormat() == Qt::MarkdownText)
            document.setMarkdown(label()->text());
        else
            document.setHtml(label()->text());
        // Drops the markup, then folds line breaks and runs of spaces into single spaces, so the
        // label is read as one continuous sentence.
        return document.toPlainText().simplified();
    }

    int childCount() const override { return static_cast<int>(anchors(*label()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        // Parsed afresh on each call, as in childCount() and indexOfChild(), so the indexes follow
        // the label's current text; an index left over from a longer text gets null.
        const QList<Anchor> found = anchors(*label());
        if (index < 0 || index >= found.size())
            return nullptr;
        // An interface already made for this link is returned again, so repeated queries give a
        // client the same object and id. The id is looked up each time because Qt returns null for
        // one that has been deleted.
        for (const QAccessible::Id id : std::as_const(m_links)) {
            auto *known = static_cast<TextLinkAccessible *>(QAccessible::accessibleInterface(id));
            if (known && known->anchor() == found[index])
                return known;
        }
        auto *link = new TextLinkAccessible(label(), found[index]);
        // Registering hands the interface to Qt, which from then on owns it; only the id is kept,
        // for reuse and for the destructor.
        m_links.append(QAccessible::registerAccessibleInterface(link));
        return link;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The cast yields null for a null child or one of another kind, and the answer is then -1.
        // A link no longer in the text also gives -1, from indexOf().
        const auto *link = dynamic_cast<const TextLinkAccessible *>(child);
        return link ? static_cast<int>(anchors(*label()).indexOf(link->anchor())) : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

private:
    // Ids of the link interfaces made so far. Mutable because child() is const but creates them on
    // demand.
    mutable QList<QAccessible::Id> m_links;
};

// A warning: read out when it appears and when its sentence changes.
class WarningAccessible : public QAccessibleWidget {
public:
    explicit WarningAccessible(WarningLabel *warning)
        : QAccessibleWidget(warning, QAccessible::AlertMessage)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // The sentence is fetched at each query, so a warning whose wording has changed is read in
        // its new form.
        if (t == QAccessible::Name)
            return static_cast<WarningLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A window of its own that is no QDialog but stands beside the main window as one.
bool isDialogWindow(QObject *object, const QString &className)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Qt asks a factory for the object's own class name first and then for each base class.
    // Comparing with the object's own class answers the first of these calls, before a base class
    // name can lead to a more general interface.
    return widget && widget->isWindow() && widget->windowType() == Qt::Dialog
           && !widget->inherits("QDialog")
           && className == QLatin1String(object->metaObject()->className());
}

// Each branch checks the class name before casting the object. Since Qt also asks with base class
// names, a subclass of QComboBox gets NamedComboBox too, unless something answers for its own name
// earlier.
QAccessibleInterface *createFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox"))
        if (auto *box = qobject_cast<QComboBox *>(object))
            return new NamedComboBox(box);
    if (className == QLatin1String("WebLink"))
        if (auto *link = qobject_cast<WebLink *>(object))
            return new WebLinkAccessible(link);
    if (className == QLatin1String("WarningLabel"))
        if (auto *warning = qobject_cast<WarningLabel *>(object))
            return new WarningAccessible(warning);
    // A label without links falls through to the null result, and Qt's ordinary label interface is
    // used.
    if (className == QLatin1String("QLabel"))
        if (auto *label = qobject_cast<QLabel *>(object); label && mayHoldLinks(*label))
            return new LinkedTextAccessible(label);
    if (isDialogWindow(object, className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

void AccessibleWidgets::install()
{
    // A static local is initialised once, so the factory is registered on the first call and later
    // calls skip it. The comma expression only serves to turn the void call into a value.
    static const bool installed = (QAccessible::installFactory(createFor), true);
    Q_UNUSED(installed);
}
