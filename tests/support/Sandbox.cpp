#include "support/Sandbox.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quillix::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

void Require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

fs::path WithParents(const QString& path) {
    fs::path native = path.toStdString();
    fs::create_directories(native.parent_path());
    return native;
}

void Unlock(const fs::path& folder) {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (fs::is_directory(entry.symlink_status(ignored)))
            Unlock(entry.path());
    }
}

}  // namespace

TempFolder::TempFolder(const char* parent) {
    std::string path = std::string(parent) + "/quillix-test-XXXXXX";
    Require(mkdtemp(path.data()) != nullptr, "mkdtemp");
    path_ = QString::fromStdString(path);
}

TempFolder::~TempFolder() {
    Unlock(path_.toStdString());
    std::error_code ignored;
    fs::remove_all(path_.toStdString(), ignored);
}

QString TempFolder::Write(const QString& name, const QByteArray& content) const {
    std::ofstream file(WithParents(Path(name)), std::ios::binary);
    Require(file.write(content.constData(), content.size()).flush().good(), "write");
    return Path(name);
}

QString TempFolder::MakeFolder(const QString& name) const {
    fs::create_directories(Path(name).toStdString());
    return Path(name);
}

QString TempFolder::MakeLink(const QString& name, const QString& target) const {
    fs::create_symlink(target.toStdString(), WithParents(Path(name)));
    return Path(name);
}

QByteArray TempFolder::Read(const QString& name) const {
    const fs::path path = Path(name).toStdString();
    QByteArray content(static_cast<qsizetype>(fs::file_size(path)), Qt::Uninitialized);
    std::ifstream file(path, std::ios::binary);
    Require(file.read(content.data(), content.size()).good(), "read");
    return content;
}

QStringList TempFolder::Entries() const {
    QStringList names;
    for (const auto& entry : fs::recursive_directory_iterator(path_.toStdString())) {
        const QString name = QString::fromStdString(entry.path()).sliced(path_.size() + 1);
        names += fs::is_directory(entry.symlink_status()) ? name + u'/' : name;
    }
    names.sort();
    return names;
}

OrdinaryUser::OrdinaryUser() : wasRoot_(geteuid() == 0) {
    if (wasRoot_)
        Require(seteuid(kNobody) == 0, "seteuid");
}

OrdinaryUser::~OrdinaryUser() {
    if (wasRoot_ && seteuid(0) != 0)
        std::abort();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    Require(getrlimit(RLIMIT_FSIZE, &previous_) == 0, "getrlimit");
    const rlimit lowered{bytes, previous_.rlim_max};
    Require(setrlimit(RLIMIT_FSIZE, &lowered) == 0, "setrlimit");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
}

}  // namespace quillix::test
