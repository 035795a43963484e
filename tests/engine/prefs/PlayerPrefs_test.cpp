/*
 * Checks what the preference store keeps on disk and what it loses. Values change in memory first,
 * a save carries them to an SQLite file, and closing drops whatever was not saved. A typical test
 * sets values through the static PlayerPrefs calls, closes, and reads again, which opens the file
 * anew. As that state is shared by the whole process, the store has to be closed when a test
 * alters the file by hand or forks. Later tests damage, lock or block the file, and the last ones
 * kill a child process and read what it left.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Files.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  TempDataDir dir;
  LogCapture log;

  // Closing drops the memory side: what is read next comes from the file.
  static void Reopen() { PlayerPrefs::Close(); }

  // Directory order is unspecified, so a caller that expects more than one name has to sort the
  // result before comparing it.
  std::vector<std::string> BrokenFiles() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().find(".broken") != std::string::npos)
        names.push_back(entry.path().filename().string());
    return names;
  }
};

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next line runs. What the file held before is replaced.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be read gives an empty string, the same as an empty file, so callers compare
// with content that is known not to be empty.
std::string readBytes(const std::string& path) { return Files::ReadText(path).value_or(""); }

TEST_F(PlayerPrefsTest, SavedValuesOfBothFormsComeBack) {
  struct Case {
    std::string key;
    std::variant<int32_t, std::string> value;
  };
  // The value's type picks the setter, so "3" is stored as text and has to come back as text.
  // "Binary" gives its length of 3, since without it the string would end at the zero byte in the
  // middle.
  const std::vector<Case> cases = {
      {"Coin", 250},
      {"Negative", -7},
      {"Min", INT32_MIN},
      {"Max", INT32_MAX},
      {"curTheme", std::string("3")},
      {"Empty", std::string()},
      {"Binary", std::string("a\0b", 3)},
      {"Words", std::string("日本語 text")},
      {"", std::string("empty key")},
  };
  for (auto& c : cases) {
    if (auto* i = std::get_if<int32_t>(&c.value)) PlayerPrefs::SetInt(c.key, *i);
    else PlayerPrefs::SetString(c.key, std::get<std::string>(c.value));
  }
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(PlayerPrefs::HasKey(c.key));
    // The defaults 99 and "default" are not among the stored values, so a lost entry cannot pass
    // as a kept one.
    if (auto* i = std::get_if<int32_t>(&c.value)) EXPECT_EQ(PlayerPrefs::GetInt(c.key, 99), *i);
    else EXPECT_EQ(PlayerPrefs::GetString(c.key, "default"), std::get<std::string>(c.value));
  }
}

TEST_F(PlayerPrefsTest, MissingKeyOrOtherFormReadsAsTheDefault) {
  PlayerPrefs::SetString("text", "12");
  PlayerPrefs::SetInt("number", 12);
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("absent", "x"), "x");
  // There is no conversion between the forms: the text "12" does not read as the number 12, nor
  // the number as text.
  EXPECT_EQ(PlayerPrefs::GetInt("text", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("number", "x"), "x");
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
  PlayerPrefs::SetInt("text", 3);  // a key can change its form
  EXPECT_EQ(PlayerPrefs::GetInt("text", 5), 3);
}

TEST_F(PlayerPrefsTest, ChangesSinceTheLastSaveAreLostOnClose) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::SetInt("changed", 1);
  PlayerPrefs::SetInt("deleted", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // One change of each kind is left unsaved: a new value, a deletion and a new key. Memory shows
  // the 2 at once, and after the reopen all three must be undone.
  PlayerPrefs::SetInt("changed", 2);
  PlayerPrefs::DeleteKey("deleted");
  PlayerPrefs::SetInt("new", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("changed"), 2);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("changed"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("deleted"));
  EXPECT_FALSE(PlayerPrefs::HasKey("new"));
}

TEST_F(PlayerPrefsTest, DeletionsAreSaved) {
  for (std::string key : {"a", "b", "c"}) PlayerPrefs::SetInt(key, 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::DeleteKey("a");
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));

  // The order of the wipe and the later write has to hold in the file too. If a save applied the
  // wipe last, "after" would be gone.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("after", 4);  // written after the wipe: survives it
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 4);
}

TEST_F(PlayerPrefsTest, TheStoreFollowsTheDataDirectory) {
  PlayerPrefs::SetInt("here", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::StorePath(), dir.File("prefs.sqlite"));
  EXPECT_TRUE(fs::exists(dir.File("prefs.sqlite")));
  Files::SetPersistentDataPath(dir.File("other"));
  // The new path takes effect for the values once the store is closed; until then those loaded
  // from the old file could still answer.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("here"));
  EXPECT_EQ(PlayerPrefs::StorePath(), dir.File("other/prefs.sqlite"));
  Files::SetPersistentDataPath(dir.path());
}

TEST_F(PlayerPrefsTest, EngineResetClosesTheStore) {
  PlayerPrefs::SetInt("unsaved", 1);
  // The reset must close without saving. If it saved on the way, the key would be found again
  // below.
  Engine::Reset();
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

// Entries that are not 32-bit integers or text (written by something else) are skipped.
TEST_F(PlayerPrefsTest, ForeignEntriesAreIgnored) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(PlayerPrefs::StorePath().c_str(), &db), SQLITE_OK);
  // The value column has no declared type, so SQLite keeps each value in the form it is given.
  // 5000000000 is a valid integer there but above the 32-bit maximum of 2147483647, so "big" is
  // skipped while "good" is read.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                         "INSERT INTO prefs VALUES ('good', 5), ('big', 5000000000), ('real', 1.5), "
                         "('blob', x'00ff');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("big"));
  EXPECT_FALSE(PlayerPrefs::HasKey("real"));
  EXPECT_FALSE(PlayerPrefs::HasKey("blob"));
  EXPECT_TRUE(log.Contains("ignoring", Log::Level::Warning));
  // Single entries of the wrong kind do not make the whole file unsound.
  EXPECT_TRUE(BrokenFiles().empty());
}

class UnreadableStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<std::string> {};

// Files that are not a sound store: moved aside untouched, logged, and a fresh store begun.
TEST_P(UnreadableStoreTest, IsMovedAsideAndAFreshStoreBegun) {
  std::string bytes;
  if (GetParam() == "garbage") {
    bytes = std::string(3000, 'x');
  } else {
    // 400 values of 100 bytes make at least 40000 bytes, so the file is far longer than the 8192
    // asked for below and the damage lands in stored data.
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(PlayerPrefs::Save());
    // Closed before the file is read, since with a write-ahead journal the newest rows can lie in
    // a second file until the last connection closes.
    PlayerPrefs::Close();
    bytes = readBytes(PlayerPrefs::StorePath());
    ASSERT_GT(bytes.size(), 8192u);
    // Half a file loses pages that its header still counts. The scribbled one keeps its first 4096
    // bytes, header included, so it still looks like a database at the start and the damage has to
    // be found further in.
    if (GetParam() == "truncated") bytes.resize(bytes.size() / 2);
    if (GetParam() == "scribbled")
      for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(i * 31);
  }
  writeBytes(PlayerPrefs::StorePath(), bytes);

  // The first use opens the store, so the move has already happened when this returns, before any
  // save.
  PlayerPrefs::SetInt("fresh", 1);
  EXPECT_TRUE(log.Contains("moved the unreadable store", Log::Level::Error));
  ASSERT_EQ(BrokenFiles(), std::vector<std::string>{"prefs.sqlite.broken"});
  // The moved file must match byte for byte, so that whatever can be rescued from it is still
  // there.
  EXPECT_EQ(readBytes(dir.File("prefs.sqlite.broken")), bytes);
  EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableStoreTest, ::testing::Values("garbage", "truncated", "scribbled"));

TEST_F(PlayerPrefsTest, ASecondBrokenStoreDoesNotReplaceTheFirst) {
  // Reading any key makes the store open and move the bad file; closing lets the next round open
  // again. The first file keeps the plain name and the second gets "-2", so neither overwrites the
  // other.
  for (int round = 0; round < 2; ++round) {
    writeBytes(PlayerPrefs::StorePath(), "not a store " + std::to_string(round) + std::string(600, '-'));
    PlayerPrefs::GetInt("any");
    PlayerPrefs::Close();
  }
  auto broken = BrokenFiles();
  std::sort(broken.begin(), broken.end());
  EXPECT_EQ(broken, (std::vector<std::string>{"prefs.sqlite.broken", "prefs.sqlite.broken-2"}));
  EXPECT_EQ(readBytes(dir.File("prefs.sqlite.broken")).substr(0, 13), "not a store 0");
}

// A store held by another program is left alone: this run keeps its values in memory.
TEST_F(PlayerPrefsTest, AStoreInUseIsNotMovedAside) {
  PlayerPrefs::SetInt("Coin", 40);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Close();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(PlayerPrefs::StorePath().c_str(), &other), SQLITE_OK);
  // Holds the write lock from a second connection, so the save below has to fail. The 41 stays in
  // memory and goes with the close, which is why 40 is read at the end.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::SetInt("Coin", 41);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains("in use", Log::Level::Error));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(BrokenFiles().empty());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 40);
}

// A store that cannot be opened for a reason other than being unsound is no broken store:
// it stays where it is, nothing claims it was moved, and this run says it does not save.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedIsLeftAlone) {
  enum class Block { StoreIsAFolder, FolderUnderAFile, NoPermission };
  for (Block block : {Block::StoreIsAFolder, Block::FolderUnderAFile, Block::NoPermission}) {
    SCOPED_TRACE(int(block));
    if (block == Block::NoPermission && geteuid() == 0) continue;  // root reads any file
    PlayerPrefs::Close();
    // A new capture for each case, so that a message from an earlier one cannot satisfy the
    // checks.
    LogCapture caught;
    std::string keep;
    if (block == Block::StoreIsAFolder) {
      // The folder is not empty, and the check on its inner folder shows that it was neither moved
      // nor cleared away.
      fs::create_directories(dir.File("prefs.sqlite/inside"));
      keep = dir.File("prefs.sqlite/inside");
    } else if (block == Block::FolderUnderAFile) {
      writeBytes(dir.File("plain"), "a file");
      // A folder cannot be made below a plain file, so there is no place for a store at all.
      Files::SetPersistentDataPath(dir.File("plain/deeper"));
      keep = dir.File("plain");
    } else {
      PlayerPrefs::SetInt("Level", 40);
      ASSERT_TRUE(PlayerPrefs::Save());
      PlayerPrefs::Close();
      // The rights are taken away after the close, because a file that is already open stays
      // usable whatever its permissions become.
      fs::permissions(PlayerPrefs::StorePath(), fs::perms::none);
      keep = PlayerPrefs::StorePath();
    }

    PlayerPrefs::SetInt("Level", 41);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 41);  // the run goes on in memory
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(caught.Contains("does not save progress", Log::Level::Error));
    EXPECT_FALSE(caught.Contains("moved"));
    EXPECT_TRUE(fs::exists(keep));
    EXPECT_TRUE(BrokenFiles().empty());

    PlayerPrefs::Close();
    Files::SetPersistentDataPath(dir.path());
    std::error_code ec;
    if (block == Block::NoPermission) {
      // Rights come back before the read, which must give the saved 40 and not the 41 that stayed
      // in memory.
      fs::permissions(PlayerPrefs::StorePath(), fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(PlayerPrefs::GetInt("Level"), 40);
    }
    fs::remove_all(dir.File("prefs.sqlite"), ec);
    fs::remove_all(dir.File("plain"), ec);
  }
}

// A child process saves rounds of related values and is killed at an arbitrary moment. What
// it saved last is there whole (read back through the journal it left); nothing is mixed.
TEST_F(PlayerPrefsTest, AKilledWriterLeavesTheLastSavedRoundWhole) {
  constexpr int kKeys = 150;
  int killsWithAJournal = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    // An SQLite connection must not be carried across a fork, so the store is closed and the child
    // opens its own.
    PlayerPrefs::Close();
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(acks[0]);
      for (int round = 1;; ++round) {
        // All keys of a round get the same number and go out in one commit. Two different numbers
        // found later would mean that a commit was torn.
        for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt("k" + std::to_string(k), round);
        PlayerPrefs::SetString("round", std::to_string(round));
        // _exit() leaves without running the cleanup and test code copied from the parent. Codes 3
        // and 4 tell a failed commit from a failed report, and the parent prints them if the child
        // was not killed.
        if (!PlayerPrefs::Commit()) _exit(3);
        if (write(acks[1], &round, sizeof round) != sizeof round) _exit(4);
      }
    }
    // With the parent's write end closed, a child that ends early makes read() return 0 and fail
    // the check, instead of blocking forever.
    close(acks[1]);
    int acked = 0;
    // Waiting for 3 to 6 rounds and then 0 to 1050 microseconds moves the kill to different points
    // of a commit. Attempt 9 waits for 4 rounds and 150 microseconds.
    for (int i = 0; i < 3 + attempt % 4; ++i) ASSERT_EQ(read(acks[0], &acked, sizeof acked), ssize_t(sizeof acked));
    std::this_thread::sleep_for(std::chrono::microseconds(150 * (attempt % 8)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(acks[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

    std::error_code ec;
    killsWithAJournal += fs::file_size(dir.File("prefs.sqlite-wal"), ec) > 0;
    int round = std::stoi(PlayerPrefs::GetString("round", "0"));
    // The child may have committed again after the last report that was read, so a later round is
    // fine but an earlier one means a lost commit.
    EXPECT_GE(round, acked);
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k)), round) << "key " << k;
    EXPECT_TRUE(BrokenFiles().empty());
  }
  EXPECT_GE(killsWithAJournal, 1);
}

TEST_F(PlayerPrefsTest, AKilledProcessLosesOnlyWhatItWroteAfterItsLastSave) {
  PlayerPrefs::Close();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PlayerPrefs::SetInt("saved", 1);
    if (!PlayerPrefs::Save()) _exit(3);
    PlayerPrefs::SetInt("saved", 2);
    PlayerPrefs::SetInt("unsaved", 1);
    // SIGKILL cannot be caught, so no destructor or close runs in the child and the second value
    // has no way to reach the file.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

}  // namespace
