/*
 * A two-pane picker: a folder tree beside a list of the files whose endings match. The models are
 * made on the first showFolder. Choosing a folder makes the tree's currentChanged call listFolder,
 * which points the file model at that folder and emits folderChanged. Activating a file emits
 * fileActivated with its full path. While following_ is set, the tree keeps the shown folder
 * scrolled into view as the background loading moves rows; a mouse press, wheel or key press in
 * the tree clears it.
 */
#include "maintenance/FileBrowser.h"

#include "maintenance/FolderFilesModel.h"
#include "maintenance/WorkshopFiles.h"

#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

// The models are not made here; until showFolder runs, the file queries below return nothing.
FileBrowser::FileBrowser(QWidget* parent, const QString& folderName, const QString& folderCaption,
                         const QString& fileName, const QString& fileCaption, const QStringList& endings)
    : QWidget(parent), endings_(endings) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* folderLabel = new QLabel(folderCaption, this);
    auto* fileLabel = new QLabel(fileCaption, this);
    folders_ = new QTreeView(this);
    folders_->setObjectName(folderName);
    folders_->setAccessibleName(folderCaption);
    folders_->setHeaderHidden(true);
    folders_->setUniformRowHeights(true);
    folders_->setSelectionMode(QAbstractItemView::SingleSelection);
    files_ = new QListView(this);
    files_->setObjectName(fileName);
    files_->setAccessibleName(fileCaption);
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    files_->setUniformItemSizes(true);
    folderLabel->setBuddy(folders_);
    fileLabel->setBuddy(files_);
    layout->addWidget(folderLabel, 0, 0);
    layout->addWidget(fileLabel, 0, 1);
    layout->addWidget(folders_, 1, 0);
    layout->addWidget(files_, 1, 1);
    // The tree gets three parts of the width, the file list two.
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    connect(files_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // The path comes from the current selection, so a file that is current but not selected
        // emits an empty path.
        if (index.isValid()) Q_EMIT fileActivated(currentFilePath());
    });
}

// The Pictures folder when it exists, otherwise the home folder.
QString FileBrowser::startFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists()) return pictures;
    return QDir::homePath();
}

void FileBrowser::makeModels() {
    // Later calls return here, so the models and connections are made only once.
    if (folderModel_ != nullptr) return;
    folderModel_ = new QFileSystemModel(this);
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folderModel_->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    folderModel_->setRootPath(QDir::rootPath());
    folders_->setModel(folderModel_);
    // Only the name column stays visible.
    for (int column = 1; column < folderModel_->columnCount(); ++column) folders_->hideColumn(column);
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid()) listFolder(folderModel_->filePath(current));
    });
    // The folders above the shown one are read in the background; once they are, the tree can
    // scroll the shown folder into the middle.
    // The folders above the shown one are read and sorted in the background, which moves the
    // rows: the tree follows the shown folder until the teacher takes the tree in hand.
    connect(folderModel_, &QFileSystemModel::directoryLoaded, this, &FileBrowser::scrollToFolder);
    connect(folderModel_, &QAbstractItemModel::layoutChanged, this, &FileBrowser::scrollToFolder);
    connect(folderModel_, &QAbstractItemModel::rowsInserted, this, &FileBrowser::scrollToFolder);
    // Mouse and wheel events reach the viewport, while key presses reach the tree itself.
    folders_->viewport()->installEventFilter(this);
    folders_->installEventFilter(this);

    fileModel_ = new QFileSystemModel(this);
    fileModel_->setFilter(QDir::Files);
    fileModel_->setNameFilters(nameFiltersFor(endings_));
    // Files that do not match are hidden rather than greyed.
    fileModel_->setNameFilterDisables(false);
    fileModel_->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    // The list shows FolderFilesModel; selectFile and currentFileName map indexes between it and
    // fileModel_.
    folderFiles_ = new FolderFilesModel(fileModel_, this);
    files_->setModel(folderFiles_);
}

void FileBrowser::showFolder(const QString& folder) {
    makeModels();
    const QString path = QDir(folder).absolutePath();
    const QModelIndex index = folderModel_->index(path);
    // A path the model does not know changes nothing, and following_ is not set.
    if (!index.isValid()) return;
    following_ = true;
    // Making it current lists its files (through currentChanged) and opens the folders above it.
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // If currentChanged already listed this folder, listFolder returns at once.
    listFolder(path);
}

void FileBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once the layout has given the tree its size.
    QTimer::singleShot(0, this, &FileBrowser::scrollToFolder);
}

bool FileBrowser::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Input only stops the following; the event still goes on to the tree.
    if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress) following_ = false;
    return QWidget::eventFilter(watched, event);
}

void FileBrowser::scrollToFolder() {
    // Nothing is shown yet, or the teacher has taken over the tree.
    if (!following_ || folderModel_ == nullptr || folder_.isEmpty() || !isVisible()) return;
    const QModelIndex index = folderModel_->index(folder_);
    if (index.isValid()) folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void FileBrowser::listFolder(const QString& folder) {
    // The same folder again does not reset the file model or emit folderChanged.
    if (folder == folder_) return;
    folder_ = folder;
    folderFiles_->setFolder(fileModel_->setRootPath(folder));
    Q_EMIT folderChanged(folder);
}

// 0 before the models exist.
int FileBrowser::fileCount() const { return folderFiles_ == nullptr ? 0 : folderFiles_->rowCount(); }

bool FileBrowser::selectFile(const QString& name) {
    // A name without one of the endings is rejected, since the file list would not show it.
    if (fileModel_ == nullptr || name.isEmpty() || !hasEnding(name, endings_)) return false;
    const QModelIndex index = folderFiles_->mapFromSource(fileModel_->index(QDir(folder_).filePath(name)));
    if (!index.isValid()) return false;
    files_->setCurrentIndex(index);
    files_->scrollTo(index);
    return true;
}

QString FileBrowser::currentFileName() const {
    if (fileModel_ == nullptr) return {};
    const QModelIndex index = files_->currentIndex();
    // A current row that is not selected counts as no file.
    if (!index.isValid() || !files_->selectionModel()->isSelected(index)) return {};
    return fileModel_->fileName(folderFiles_->mapToSource(index));
}

QString FileBrowser::currentFilePath() const {
    const QString name = currentFileName();
    return name.isEmpty() ? QString() : QDir(folder_).filePath(name);
}
