// Random trees are renamed and restored twice over: one copy by the engine, the other by a plain
// model made of system calls. The two must agree on every state, count and entry; and, whatever the
// model does, no content may go that the user did not agree to lose.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/RenFiles.h"
#include "engine/Renaming.h"
#include "engine/Settings.h"
#include "support/Sandbox.h"
#include "support/ScriptedPrompter.h"

namespace quillix {
namespace {

namespace fs = std::filesystem;

constexpr int kSeeds = 600;
constexpr const char* kFolder = "folder";

// What each relative path holds: a file's content, a link's target, or kFolder.
using Snapshot = std::map<std::string, std::string>;

fs::file_type TypeOf(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

// 0 when nothing is there.
ino_t InodeOf(const fs::path& path, int (*look)(const char*, struct stat*) = lstat) {
    struct stat status {};
    return look(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

bool Exists(const fs::path& path) {
    return InodeOf(path) != 0;
}

bool IsFolder(const fs::path& path) {
    return TypeOf(path) == fs::file_type::directory;
}

std::string ContentOf(const fs::path& path) {
    if (IsFolder(path))
        return kFolder;
    if (TypeOf(path) == fs::file_type::symlink)
        return "link to " + fs::read_symlink(path).string();
    std::string content;
    std::getline(std::ifstream(path), content);
    return content;
}

std::set<std::string> ContentsOf(const Snapshot& snapshot) {
    std::set<std::string> contents;
    for (const auto& entry : snapshot)
        contents.insert(entry.second);
    return contents;
}

// The same seed grows the same tree. Names come from a small pool, so that they collide. A link
// never points upwards and a new name at most one level, so nothing leaves the temporary folder.
class RandomTree {
public:
    struct Item {
        std::string path;
        std::string newName;
        bool marked;
    };

    explicit RandomTree(unsigned seed) : random_(seed) {
        fs::create_directory(folders_.front());
        for (int i = 0; i < 16; ++i)
            AddEntry();
        for (const std::string& path : entries_) {
            if (!OneIn(5))
                items_.insert(items_.begin() + Below(items_.size() + 1),
                              {path, NewName(), !OneIn(8)});
        }
    }

    const std::vector<Item>& Items() const { return items_; }

    // What others do between the preview and the rename.
    void Disturb() {
        std::error_code ignored;
        if (!entries_.empty())
            fs::remove(Pick(entries_), ignored);
        AddEntry();
        if (OneIn(3))
            fs::permissions(Pick(folders_), fs::perms::owner_write, fs::perm_options::remove,
                            ignored);
    }

    Snapshot Look() const {
        Snapshot snapshot;
        for (const auto& entry : fs::recursive_directory_iterator(top_))
            snapshot[entry.path().string().substr(top_.size())] = ContentOf(entry.path());
        return snapshot;
    }

private:
    int Below(std::size_t bound) { return static_cast<int>(random_() % bound); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    std::string Pick(const std::vector<std::string>& items) { return items[Below(items.size())]; }
    std::string Name() { return Pick({"a", "A", "b", "c", "d", "é"}); }

    void AddEntry() {
        const std::string folder = Pick(folders_);
        const std::string path = folder + '/' + Name();
        if (Exists(path) || !IsFolder(folder))
            return;
        std::error_code ignored;
        if (OneIn(4)) {
            fs::create_directory(path);
            folders_.push_back(path);
        } else if (OneIn(5)) {
            fs::create_symlink(OneIn(3) ? "." : Name(), path);
        } else if (!entries_.empty() && OneIn(8)) {
            fs::create_hard_link(Pick(entries_), path, ignored);
        } else {
            std::ofstream(path) << "content " << entries_.size();
        }
        entries_.push_back(path);
    }

    std::string NewName() {
        std::string name = OneIn(3) ? "new" + Name() : Name();
        switch (Below(12)) {
        case 0: return "./" + name;
        case 1: return "../" + name;
        case 2: return Name() + "/../" + name;
        case 3: return Name() + '/' + name;
        case 4: return "made/too/" + name;
        case 5: return Pick(folders_) + '/' + name;
        case 6: return Pick({"", ".", "..", "new/"});
        default: return name;
        }
    }

    test::TempFolder temp_{"/dev/shm"};
    std::string top_ = temp_.Path().toStdString();
    std::mt19937 random_;
    std::vector<std::string> folders_{top_ + "/tree"};
    std::vector<std::string> entries_;
    std::vector<Item> items_;
};

class Model {
public:
    explicit Model(std::deque<OverwriteAnswer> answers) : answers_(std::move(answers)) {}

    FileState Rename(const RandomTree::Item& item, bool mayOverwrite) {
        const fs::path source = item.path;
        const fs::path target = source.parent_path() / item.newName;
        const bool isGone = overwritten_.contains(PlaceOf(source));
        const bool replaces = mayOverwrite && !isGone && Exists(target) && !IsFolder(target) &&
                              !IsSameEntry(source, target) && Agrees();
        bool moved = false;
        if (!isGone && target.has_filename() && Exists(source)) {
            MakeFolders(target.parent_path());
            moved = replaces ? Replace(PlaceOf(source), PlaceOf(target)) : Move(source, target);
        }
        moves_.push_back(moved ? std::optional(std::pair(source, target)) : std::nullopt);
        return moved ? FileState::fsRenamed : FileState::fsFailed;
    }

    // Of the last rename that has not been undone.
    FileState Undo() {
        const auto move = moves_.back();
        moves_.pop_back();
        return move && Move(move->second, move->first) ? FileState::fsRenamed : FileState::fsFailed;
    }

    const std::set<std::string>& GivenUp() const { return givenUp_; }

private:
    static bool IsSameEntry(const fs::path& first, const fs::path& second) {
        return Exists(first) && Exists(second) && first.filename() == second.filename() &&
               fs::equivalent(first.parent_path(), second.parent_path());
    }

    static fs::path PlaceOf(const fs::path& path) {
        std::error_code missing;
        const fs::path folder = fs::canonical(path.parent_path(), missing);
        return missing ? fs::path() : folder / path.filename();
    }

    static void MakeFolders(const fs::path& folder) {
        fs::path leading;
        for (const fs::path& component : folder)
            mkdir((leading /= component).c_str(), 0777);
    }

    static bool Move(const fs::path& source, const fs::path& target) {
        return IsSameEntry(source, target) ||
               (!Exists(target) && rename(source.c_str(), target.c_str()) == 0);
    }

    bool Replace(const fs::path& source, const fs::path& target) {
        // A link must not take the place of what it points at.
        if (TypeOf(source) == fs::file_type::symlink && InodeOf(source, stat) == InodeOf(target))
            return false;
        const std::string content = ContentOf(target);
        bool replaced = false;
        if (IsFolder(source)) {
            replaced = renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(),
                                 RENAME_EXCHANGE) == 0 &&
                       unlink(source.c_str()) == 0;
        } else if (InodeOf(source) == InodeOf(target)) {
            // Between two hard links of one file, rename() does nothing.
            replaced = unlink(source.c_str()) == 0;
        } else {
            replaced = rename(source.c_str(), target.c_str()) == 0;
        }
        if (replaced) {
            givenUp_.insert(content);
            overwritten_.insert(target);
        }
        return replaced;
    }

    bool Agrees() {
        const bool agrees = answers_.front() == OverwriteAnswer::Yes;
        answers_.pop_front();
        return agrees;
    }

    std::deque<OverwriteAnswer> answers_;
    std::vector<std::optional<std::pair<fs::path, fs::path>>> moves_;
    std::set<std::string> givenUp_;
    std::set<fs::path> overwritten_;
};

class Trial {
public:
    explicit Trial(unsigned seed)
        : tree_(seed),
          twin_(seed),
          settings_{.OverwriteWithNewName = seed % 2 == 0},
          model_(Answers(seed)) {
        prompter_.answers = Answers(seed);
        for (const auto& item : tree_.Items()) {
            TRenFile& file = files_.AddFile(QString::fromStdString(item.path));
            file.SetNewName(QString::fromStdString(item.newName));
            file.Marked = item.marked;
        }
        files_.ValidateAll();
        files_.ClearValidation();
        tree_.Disturb();
        twin_.Disturb();
        before_ = tree_.Look();
    }

    void Rename() {
        const RenameCounts counts = RenameFiles(files_, settings_, prompter_);
        std::map<FileState, int> tally;
        for (int i = 0; i < files_.Count(); ++i) {
            const auto& item = twin_.Items()[i];
            const FileState state = item.marked
                                        ? model_.Rename(item, settings_.OverwriteWithNewName)
                                        : FileState::fsNone;
            ++tally[state];
            ASSERT_EQ(files_.GetFile(i).State, state) << item.path << " to " << item.newName;
        }
        EXPECT_EQ(counts.renamed, tally[FileState::fsRenamed]);
        EXPECT_EQ(counts.failed, tally[FileState::fsFailed]);
        EXPECT_EQ(counts.skipped, tally[FileState::fsNone]);
        EXPECT_EQ(CountUndoable(files_), counts.renamed);
        CheckTree();
    }

    void Undo() {
        const int undoable = CountUndoable(files_);
        const int restored = UndoFiles(files_);
        int expected = 0;
        for (int i = files_.Count() - 1; i >= 0; --i) {
            const TRenFile& file = files_.GetFile(i);
            const FileState state = file.Marked ? model_.Undo() : FileState::fsNone;
            ASSERT_EQ(file.State, state) << twin_.Items()[i].path;
            if (state == FileState::fsRenamed) {
                ++expected;
                EXPECT_EQ(file.GetFullPath().toStdString(), tree_.Items()[i].path);
            }
        }
        EXPECT_EQ(restored, expected);
        CheckTree();

        if (restored == undoable && model_.GivenUp().empty()) {
            Snapshot now = tree_.Look();
            for (const auto& [path, content] : before_)
                EXPECT_EQ(now[path], content) << path;
        }
    }

private:
    static std::deque<OverwriteAnswer> Answers(unsigned seed) {
        std::mt19937 random(seed);
        std::deque<OverwriteAnswer> answers(100);
        for (OverwriteAnswer& answer : answers)
            answer = random() % 2 ? OverwriteAnswer::Yes : OverwriteAnswer::No;
        return answers;
    }

    void CheckTree() const {
        const Snapshot now = tree_.Look();
        EXPECT_EQ(now, twin_.Look());
        const std::set<std::string> contents = ContentsOf(now);
        for (const std::string& content : ContentsOf(before_))
            EXPECT_TRUE(contents.contains(content) || model_.GivenUp().contains(content))
                << content;
    }

    RandomTree tree_;
    RandomTree twin_;
    Settings settings_;
    Model model_;
    test::ScriptedPrompter prompter_;
    TRenFiles files_;
    Snapshot before_;
};

TEST(NothingIsLost, WhenRandomTreesAreRenamedAndRestored) {
    const test::OrdinaryUser user;
    for (unsigned seed = 0; seed < kSeeds && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Trial trial(seed);
        ASSERT_NO_FATAL_FAILURE(trial.Rename());
        trial.Undo();
    }
}

}  // namespace
}  // namespace quillix
