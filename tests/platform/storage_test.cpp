/*
 * Checks that saves survive failures and damage, and that the data folder is prepared or refused.
 * The storage works through a Files object, so a test can put in one that fails at a chosen
 * operation and then read the result with a sound one. Other tests write raw text and compare what
 * is loaded from it. The folder test gives up root rights for a while, because permissions do not
 * bind root.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/ini_storage.h"
#include "support/temporary_folder.h"

namespace pb {
namespace {

using namespace std::string_literals;

// Money and money are separate keys, so names must keep their case. The two documents differ in
// sections and values, and a mixture would equal neither.
const IniDocument kOld{{"PB", {{"Money", "1.75"}, {"QuestId", "Detonate Bomb"}, {"money", ""}}}};
const IniDocument kNew{{"GoldCounter", {{"V1", "17"}}}, {"PB", {{"Money", "2"}}}};

/// A disk on which one operation fails; after a power cut, so does every later one.
class FailingFiles final : public Files {
 public:
  // The operation is an index from 0; one past the last lets everything succeed.
  FailingFiles(int operation, bool cutsPower) : failing(operation), forGood(cutsPower) {}

  bool write(const Path& file, std::string_view content) override {
    const bool fine = works("write");
    // A failing write still puts half the content on the disk, as an interrupted one would, so a
    // half-written file is there to be mistaken for a save.
    return Files::write(file, content.substr(0, fine ? content.size() : content.size() / 2)) && fine;
  }
  // works comes first, so the attempt is recorded even if it fails, and a failing operation leaves
  // the disk alone.
  bool sync(const Path& path) override { return works("sync") && Files::sync(path); }
  bool rename(const Path& from, const Path& to) override {
    return works("rename") && Files::rename(from, to);
  }
  void remove(const Path& file) override {
    if (works("remove")) Files::remove(file);
  }

  // Every attempt in order, failed ones included.
  std::vector<std::string> operations;

 private:
  bool works(const char* name) {
    // The index is taken before the name is added. With failing = 2, a single fault spoils only
    // operation 2, while a power cut lets 0 and 1 through and nothing after.
    const auto index = std::ssize(operations);
    operations.emplace_back(name);
    return forGood ? index < failing : index != failing;
  }

  int failing;
  bool forGood;
};

class Saves : public testing::Test {
 protected:
  TemporaryFolder folder;
  Files files;
  // Built from files and folder, so it must be declared after them.
  IniStorage storage{files, folder.path};
};

TEST_F(Saves, ASaveInterruptedAnywhereLeavesTheOldFileOrTheNewOneWhole) {
  // The content must be synced before the rename, or a power cut could leave the new name on a
  // file that is not whole.
  const std::vector<std::string> whole{"write", "sync", "rename", "sync"};
  for (const bool cutsPower : {false, true}) {
    // Runs to 4, one past the last operation, which covers a save with no failure.
    for (int operation = 0; operation <= std::ssize(whole); ++operation) {
      SCOPED_TRACE(testing::Message() << "operation " << operation << ", power cut " << cutsPower);
      // Puts the old document back, as the round before may have left the new one.
      ASSERT_TRUE(storage.store("PB.ini", kOld));
      FailingFiles failing(operation, cutsPower);
      const bool stored = IniStorage(failing, folder.path).store("PB.ini", kNew);

      // The rename, operation 2, is the point of no return: if only the last sync fails, the new
      // file is in place and the save counts as done.
      EXPECT_EQ(stored, operation > 2);
      EXPECT_EQ(storage.load("PB.ini").document, stored ? kNew : kOld);
      if (stored) {
        EXPECT_EQ(failing.operations, whole);
      } else if (!cutsPower) {
        // After a single fault the draft can still be removed, so just PB.ini may remain. After a
        // power cut the removal fails too, so a leftover is allowed there.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1)
            << "a draft is left";
      }
    }
  }
}

TEST_F(Saves, AStoredFileHasTheLayoutOfEarlierVersionsAndReadsBackTheSame) {
  // The section without a name holds keys that stand before any header.
  const IniDocument document{{"", {{"loose", "1"}}},
                             {"Empty", {}},
                             {"GoldCounter", {{"Time1", "12.5"}, {"V1", ""}}},
                             {"PB", {{"Money", "2"}, {"QuestId", "Detonate Bomb"}}}};
  ASSERT_TRUE(storage.store("PB.ini", document));
  EXPECT_EQ(folder.read("PB.ini"),
            "loose=1\n\n\n[GoldCounter]\nTime1=12.5\nV1=\n\n\n[PB]\nMoney=2\nQuestId=Detonate Bomb\n");
  IniDocument expected = document;
  // A section without keys is not written, so it cannot be read back.
  expected.erase("Empty");
  EXPECT_EQ(storage.load("PB.ini").document, expected);
}

TEST_F(Saves, DamageIsReportedAndTheSoundLinesAreStillRead) {
  // A byte order mark, a comment, Windows line ends and spaces round a key are no damage. A line
  // cut short, zero bytes and an unclosed header are, but the Money line must be read in every
  // case. The s suffix keeps the text from ending at its first zero byte.
  const std::pair<std::string, bool> cases[] = {
      {"\xEF\xBB\xBF; note\r\n\r\n[PB]\r\n Money = 2 \r\n", false},
      {"[PB]\nMoney=2\nDiamo", true},
      {"[PB]\n\0\0\0=\0\nMoney=2\n"s, true},
      {"[PB]\nMoney=2\n[Gold", true},
  };
  for (const auto& [text, damaged] : cases) {
    SCOPED_TRACE(text);
    folder.write("PB.ini", text);
    const Storage::Loaded loaded = storage.load("PB.ini");
    EXPECT_EQ(loaded.damaged, damaged);
    EXPECT_EQ(loaded.document, (IniDocument{{"PB", {{"Money", "2"}}}}));
    // From the second round on, kept already exists and must be replaced.
    EXPECT_TRUE(storage.keepAs("PB.ini", "kept"));
    EXPECT_EQ(folder.read("kept"), text);
  }
}

TEST_F(Saves, AMissingFileIsNotDamagedButAnUnreadableOneIs) {
  EXPECT_FALSE(storage.load("PB.ini").damaged);
  // A folder under the file's name cannot be read as a file. Once it is moved aside, a save can
  // take its place.
  create_directory(folder.path / "PB.ini");
  EXPECT_TRUE(storage.load("PB.ini").damaged);
  EXPECT_TRUE(storage.keepAs("PB.ini", "kept"));
  EXPECT_TRUE(storage.store("PB.ini", kNew));
}

TEST_F(Saves, ConfigKeysMayStandInAnySection) {
  // Only the first equals sign splits a line, and a # within a value belongs to it. The section
  // name is dropped.
  folder.write("config.ini", "a=https://example.org/?b=c#d\n[ads]\nunit=7\n");
  EXPECT_EQ(loadConfig(storage), (TextMap{{"a", "https://example.org/?b=c#d"}, {"unit", "7"}}));
}

/// Root may write in any folder, so a locked one is tried as nobody.
class AsNobody {
 public:
  AsNobody() : wasRoot(geteuid() == 0) {
    // Changes only the effective user, so the process may turn back to root later.
    if (wasRoot && seteuid(kNobody) != 0) throw std::runtime_error("cannot become nobody");
  }
  ~AsNobody() {
    // A destructor cannot throw, and going on as nobody would upset the tests that follow.
    if (wasRoot && seteuid(0) != 0) std::abort();
  }
  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot;
};

TEST(DataFolder, IsMadeWhenMissingAndRefusedInPlainWordsWhenItCannotBeUsed) {
  const TemporaryFolder folder;
  // Gives the words of the refusal, or nothing if the folder can be used.
  const auto why = [&](const std::string& name) -> std::string {
    try {
      prepareDataFolder(folder.path / name);
      return "";
    } catch (const UnusableFolder& refusal) {
      return refusal.what();
    }
  };
  EXPECT_EQ(why("new/and/deep"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path / "new/and/deep"));

  folder.write("file", "");
  EXPECT_THAT(why("file"), testing::EndsWith("/file cannot be used: it is a file, not a folder"));
  EXPECT_THAT(why("file/saves"), testing::EndsWith("/file/saves cannot be used: part of its path is a file"));

  // Nobody must be able to get into the outer folder, or the refusal would come from there and not
  // from the locked one.
  std::filesystem::permissions(folder.path, std::filesystem::perms::all);
  create_directory(folder.path / "locked");
  // No write permission for the owner or for others, which covers both an ordinary user and root
  // turned nobody.
  std::filesystem::permissions(folder.path / "locked",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                   std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  // Declared after the folder and so destroyed before it, which brings root back before the folder
  // is cleaned up.
  const AsNobody nobody;
  EXPECT_THAT(why("locked"), testing::EndsWith("/locked cannot be used: it cannot be written to"));
  EXPECT_THAT(why("locked/saves"), testing::HasSubstr("/locked/saves cannot be used: it cannot be created"));
}

}  // namespace
}  // namespace pb
