#include "app/Accessibility.h"

#include "app/Look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QHash>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

namespace {

// The accessible entries of one list, made when first asked for and dropped when the list's rows
// change (an entry is its row).
class EntryCache : public QObject {
public:
    static constexpr char kName[] = "accessibleEntries";

    explicit EntryCache(QListView* list) : QObject(list) {
        setObjectName(QLatin1String(kName));
        watch(list->model());
    }
    ~EntryCache() override { drop(); }

    // A view given another model (a drop-down's list is) drops the entries of the old one.
    void watch(QAbstractItemModel* model) {
        if (model == watched_) return;
        if (watched_ != nullptr) disconnect(watched_, nullptr, this, nullptr);
        drop();
        watched_ = model;
        if (model == nullptr) return;
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { drop(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { drop(); });
        connect(model, &QAbstractItemModel::rowsMoved, this, [this] { drop(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { drop(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { drop(); });
    }

    QAccessibleInterface* entry(QListView* list, int row);

    static EntryCache* of(QListView* list) {
        EntryCache* cache = find(list);
        cache->watch(list->model());
        return cache;
    }

private:
    static EntryCache* find(QListView* list) {
        // Found by name: the class has no meta-object of its own for findChild to tell it by.
        auto* cache =
            dynamic_cast<EntryCache*>(list->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
        return cache != nullptr ? cache : new EntryCache(list);
    }

    void drop() {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    QHash<int, QAccessible::Id> ids_;
    QPointer<QAbstractItemModel> watched_;
};

// One entry of a list view: the row of its model under the view's root.
class ListEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ListEntry(QListView* list, int row) : list_(list), row_(row) {}

    bool isValid() const override { return !list_.isNull() && row_ < rowCount(list_.data()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_.isNull() ? nullptr : list_->window()->windowHandle(); }

    static int rowCount(const QListView* list) {
        return list->model() == nullptr ? 0 : list->model()->rowCount(list->rootIndex());
    }
    QModelIndex index() const {
        if (!isValid()) return {};
        return list_->model()->index(row_, list_->modelColumn(), list_->rootIndex());
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const QModelIndex i = index();
        if (!i.isValid()) return {};
        if (t == QAccessible::Name) {
            const QVariant own = i.data(Qt::AccessibleTextRole);
            return own.isValid() ? own.toString() : i.data(Qt::DisplayRole).toString();
        }
        if (t == QAccessible::Description) {
            const QVariant own = i.data(Qt::AccessibleDescriptionRole);
            return own.isValid() ? own.toString() : i.data(Qt::ToolTipRole).toString();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QListView* const list = list_.data();
        const QModelIndex i = index();
        if (list == nullptr || !i.isValid()) return {};
        const QRect r = list->visualRect(i);
        return QRect(list->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    // An entry the user ticks is a tick box in the list: the accessibility bus of this Qt passes
    // no "checkable" state on, so a screen reader says "not checked" only of a tick box.
    QAccessible::Role role() const override {
        const QModelIndex i = index();
        return i.isValid() && i.flags().testFlag(Qt::ItemIsUserCheckable) ? QAccessible::CheckBox
                                                                          : QAccessible::ListItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        const QListView* const list = list_.data();
        const QModelIndex i = index();
        if (list == nullptr || !i.isValid()) {
            s.invalid = true;
            return s;
        }
        // A hidden list's entries are hidden too (a closed drop-down's, a panel's not shown).
        if (!list->isVisible() || !list->viewport()->rect().intersects(list->visualRect(i))) {
            s.invisible = true;
            s.offscreen = true;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = list->selectionModel() != nullptr && list->selectionModel()->isSelected(i);
        // Only while the list has the keyboard: the current entry of a list the student left
        // is not where a key goes.
        s.focused = list->hasFocus() && list->currentIndex() == i;
        const Qt::ItemFlags flags = i.flags();
        if (flags.testFlag(Qt::ItemIsUserCheckable)) {
            s.checkable = true;
            s.checked = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        if (!flags.testFlag(Qt::ItemIsEnabled)) s.disabled = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        const QModelIndex i = index();
        if (!i.isValid()) return {};
        if (i.flags().testFlag(Qt::ItemIsUserCheckable)) return {toggleAction(), setFocusAction()};
        return {setFocusAction()};
    }

    void doAction(const QString& name) override {
        QListView* const list = list_.data();
        const QModelIndex i = index();
        if (list == nullptr || !i.isValid() || !i.flags().testFlag(Qt::ItemIsEnabled)) return;
        if (name == toggleAction() && i.flags().testFlag(Qt::ItemIsUserCheckable)) {
            // As a click on the box: the entry becomes the current one and its tick flips.
            list->setCurrentIndex(i);
            const bool ticked = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            list->model()->setData(i, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        } else if (name == setFocusAction()) {
            list->setCurrentIndex(i);
            list->setFocus(Qt::OtherFocusReason);
        }
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == toggleAction()) return {QStringLiteral("Space")};
        return {};
    }

private:
    QPointer<QListView> list_;
    int row_;
};

QAccessibleInterface* EntryCache::entry(QListView* list, int row) {
    if (row < 0 || row >= ListEntry::rowCount(list)) return nullptr;
    if (const auto found = ids_.constFind(row); found != ids_.constEnd()) {
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*found)) return iface;
    }
    auto* iface = new ListEntry(list, row);
    ids_.insert(row, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

// A list view whose entries are ListEntry.
class EntryList : public QAccessibleWidget {
public:
    explicit EntryList(QListView* list) : QAccessibleWidget(list, QAccessible::List) {}

    QListView* list() const { return static_cast<QListView*>(widget()); }

    int childCount() const override { return ListEntry::rowCount(list()); }
    QAccessibleInterface* child(int index) const override { return EntryCache::of(list())->entry(list(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->parent() != this) return -1;
        for (int row = 0; row < childCount(); ++row) {
            if (EntryCache::of(list())->entry(list(), row) == child) return row;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }
};

// A tick box that takes a press anywhere on it: Qt's own interface gives only its square and text
// as its place, so switch software would aim at a smaller target than there is.
class WholeTickBox : public QAccessibleWidget {
public:
    explicit WholeTickBox(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->text().remove(u'&');
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->checkState() == Qt::Checked;
        s.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
        return s;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (box()->isEnabled() && (name == toggleAction() || name == pressAction())) box()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {QStringLiteral("Space")}; }
};

// The first class of the widget's line that Qt itself defines.
QByteArray qtClassOf(const QObject* object) {
    for (const QMetaObject* m = object->metaObject(); m != nullptr; m = m->superClass()) {
        const QByteArray name(m->className());
        if (name.startsWith('Q')) return name;
    }
    return {};
}

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked once per class of the line, most derived first; answered on the first question only.
    if (widget == nullptr || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* list = qobject_cast<QListView*>(widget)) return new EntryList(list);
    if (auto* box = dynamic_cast<look::TargetCheckBox*>(widget)) return new WholeTickBox(box);
    // One of the program's own windows (a class of its own directly on QWidget); not one still
    // being made, which is a plain QWidget until its own constructor runs.
    if (widget->isWindow() && object->metaObject() != &QWidget::staticMetaObject && qtClassOf(widget) == "QWidget") {
        const Qt::WindowType type = widget->windowType();
        if (type != Qt::Window && type != Qt::Dialog) return nullptr;
        const bool over = type == Qt::Dialog || widget->parentWidget() != nullptr;
        return new QAccessibleWidget(widget, over ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(accessibleFactory);
}

void announceTicks(QListWidget* list) {
    QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem* item) {
        if (!QAccessible::isActive() || !item->flags().testFlag(Qt::ItemIsUserCheckable)) return;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(list, changed);
        event.setChild(list->row(item));
        QAccessible::updateAccessibility(&event);
    });
}
