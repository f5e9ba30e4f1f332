#include "support/Sandbox.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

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

bool WithMount(Mount kind, const QString& folder, const std::function<void()>& action) {
    const std::string path = folder.toStdString();
    const TempFolder stash;
    fs::copy(path, stash.Path().toStdString(), fs::copy_options::recursive);
    bool mounted = false;
    std::thread([&] {
        // Private, so that nothing of this reaches the rest of the machine.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        if (kind == Mount::FullDisk) {
            mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, "size=256k") == 0;
            if (mounted)
                fs::copy(stash.Path().toStdString(), path, fs::copy_options::recursive);
            // Then as much as fits, in a file of its own.
            std::ofstream filler(path + "/filler", std::ios::binary);
            for (const std::string block(4096, 'f'); mounted && filler.write(block.data(), 4096);)
                filler.flush();
        } else {
            mounted = mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                      mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                            nullptr) == 0;
        }
        if (mounted)
            action();
        umount2(path.c_str(), MNT_DETACH);
    }).join();
    return mounted;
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
