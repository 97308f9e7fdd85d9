/*
 * Tests that saved preferences outlast restarts, damage, a full disk and sudden death. Saves are
 * written as numbered generations: `setGeneration` fills in entries that all carry one number, and
 * `generationOf` rebuilds the whole set from that number, so a save mixed from two generations
 * cannot pass. `onDisk` reads a copy of the files while the game under test still holds them open.
 * A folder serves one `StoredPreferences` at a time, so a test closes one, by leaving its scope,
 * before it opens the next.
 */
#include "platform/preferences/StoredPreferences.h"

#include "platform/preferences/AutoFlush.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TemporaryFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr int keysPerSave = 200;

void setGeneration(Preferences& preferences, int generation) {
    preferences.deleteAll();
    // The shift by `generation % 7` changes the set of keys as well as the values: generation 7
    // has key0 to key199, generation 8 has key1 to key200. `key100` is in all of them, which
    // `generationOf` relies on.
    for (int key = 0; key < keysPerSave; ++key)
        preferences.setInt("key" + std::to_string(key + generation % 7), generation);
}

/// Fails the test unless the entries are exactly those of one generation.
int generationOf(const Preferences::Entries& entries) {
    const auto key100 = entries.find("key100");
    // Without `key100` the result is -1, whose expected entries do include that key, so an empty
    // save fails the comparison.
    const int generation = key100 == entries.end() ? -1 : std::stoi(key100->second);
    Preferences expected;
    setGeneration(expected, generation);
    EXPECT_TRUE(entries == expected.entries());
    return generation;
}

int generationOf(const Preferences& preferences) {
    return generationOf(preferences.entries());
}

/// While it lives, no file takes a byte past `limit`.
class FullDisk {
public:
    explicit FullDisk(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, since an unprivileged process could not raise it again
        // in the destructor.
        const rlimit full{limit, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Going past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
    // write fail with an error instead. As an initializer this runs before the constructor lowers
    // the limit, and the destructor undoes the two in reverse.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct StoredPreferencesTest : StageTest {
    void saveGeneration(int generation) {
        StoredPreferences preferences(folder.path);
        // Nothing is flushed here; the entries reach the disk when `preferences` is destroyed.
        setGeneration(preferences, generation);
    }

    /// What a new game would find in the file if this one died now.
    Preferences::Entries onDisk(const char* file = StoredPreferences::saveName) const {
        const TemporaryFolder snapshot;
        // With its journal; not the whole folder, where the copy may be on its way under another name.
        for (const std::string& name : {std::string(file), file + "-wal"s})
            if (exists(folder.path / name))
                std::filesystem::copy_file(folder.path / name, snapshot.path / name);
        return SaveFile(snapshot.path / file).read();
    }

    [[noreturn]] void saveForEver(int acknowledgements) {
        StoredPreferences preferences(folder.path);
        for (int generation = preferences.getInt("key100") + 1;; ++generation) {
            setGeneration(preferences, generation);
            // Three generations in four take the light flush and every fourth the full one, so
            // kills can hit both.
            const bool stored = generation % 4 ? preferences.flushLightly() : preferences.flush();
            // The number goes out only after the flush succeeded, so whatever the parent reads
            // must be found on the disk. `_exit` keeps the forked child from running the parent's
            // test clean-up.
            if (!stored || write(acknowledgements, &generation, sizeof generation) < 0)
                _exit(1);
        }
    }

    TemporaryFolder folder;
    std::filesystem::path save = folder.path / StoredPreferences::saveName;
};

}  // namespace

TEST_F(StoredPreferencesTest, KeepsEveryKindOfValueAcrossRuns) {
    saveGeneration(1);
    {
        StoredPreferences preferences(folder.path);
        preferences.setFloat("third", 1.f / 3);
        // The `s` suffix keeps the zero bytes, which a plain C string would cut off. The quote and
        // the dashes would upset a statement pasted together from text.
        preferences.setString("'; --\0"s, "\0\xFF"s);
        preferences.setString("", "");
        preferences.deleteKey("key100");
    }
    const StoredPreferences preferences(folder.path);
    EXPECT_EQ(preferences.getFloat("third"), 1.f / 3);
    EXPECT_EQ(preferences.getInt("third", 9), 9);
    EXPECT_EQ(preferences.getString("'; --\0"s), "\0\xFF"s);
    EXPECT_TRUE(preferences.hasKey(""));
    EXPECT_FALSE(preferences.hasKey("key100"));
}

TEST_F(StoredPreferencesTest, RefusesASecondGame) {
    const StoredPreferences first(folder.path);
    EXPECT_THAT([&] { StoredPreferences second(folder.path); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The failed constructor must not have taken the place of the first as the current
    // preferences.
    EXPECT_EQ(&Preferences::current(), &first);
}

TEST_F(StoredPreferencesTest, SetsADamagedSaveAsideAndUsesTheCopy) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(0, 6, "Gibber"); },
        [](std::string& bytes) { bytes.replace(bytes.find("key1004"), 7, "key1005"); },
    };
    // The round is also the generation. The last damage runs in round 4, where `key100` holds 4,
    // and turns that into 5: the file keeps its size and header, and only its content is wrong. In
    // another round the text would be missing and `replace` would throw.
    int round = 0;
    for (const auto& damage : damages) {
        saveGeneration(++round);
        std::string bytes = *readFile(save);
        damage(bytes);
        replaceFile(save, bytes);

        EXPECT_EQ(generationOf(StoredPreferences(folder.path)), round);
        EXPECT_TRUE(readFile(save.string() + ".damaged-" + std::to_string(round)) == bytes) << round;
    }
}

TEST_F(StoredPreferencesTest, AFailedWriteKeepsTheOldSaveAndIsTriedAgain) {
    saveGeneration(1);
    // With 0 no file takes a single byte; with 5000 a write can begin and then break off.
    for (const int room : {0, 5000}) {
        std::optional<FullDisk> full(room);
        StoredPreferences preferences(folder.path);
        const Preferences::Entries before = preferences.entries();
        setGeneration(preferences, generationOf(preferences) + 1);
        const bool stored = preferences.flush() || preferences.flushLightly();
        // The limit must go before `onDisk`, which writes copies of its own.
        full.reset();

        EXPECT_FALSE(stored);
        EXPECT_TRUE(onDisk() == before);
        // The entries were not touched since the failure, so this succeeds with the new content
        // only if they still count as unsaved.
        EXPECT_TRUE(preferences.flushLightly());
        EXPECT_TRUE(onDisk() == preferences.entries());
    }
}

TEST_F(StoredPreferencesTest, AKillAtAnyMomentLeavesOneWholeSave) {
    saveGeneration(0);
    int acknowledged = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveForEver(ends[1]);
        // With this end left open, the loop that empties the pipe would never see its end.
        close(ends[1]);
        // Every other kill waits for the first write; the rest may fall into the start-up.
        if (round % 2) {
            EXPECT_GT(read(ends[0], &acknowledged, sizeof acknowledged), 0);
        }
        usleep(stage.random.below(20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Keeps the last number sent before the kill. If none came, `acknowledged` still holds
        // that of an earlier round, which must not be lost either.
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
        }
        close(ends[0]);

        // The child may die between storing and reporting: after 12 was acknowledged, 13 on the
        // disk is fine and 11 is a loss.
        EXPECT_GE(generationOf(StoredPreferences(folder.path)), acknowledged);
        ASSERT_FALSE(exists(folder.path / "save.db.damaged-1"));
    }
}

TEST_F(StoredPreferencesTest, ChangesReachTheDiskWithinASecondAndOnPauseAndQuit) {
    StoredPreferences preferences(folder.path);
    AutoFlush::install();
    load("children: []");
    const std::function<void()> moments[] = {[&] { frames(59); }, [&] { stage.setPaused(true); },
                                             [&] { stage.quit(); }};
    for (const auto& moment : moments) {
        // A new value each time, so the disk can match only if this very moment caused a write.
        preferences.setInt("count", preferences.getInt("count") + 1);
        moment();
        EXPECT_EQ(onDisk(), preferences.entries());
    }
}

TEST_F(StoredPreferencesTest, TheCopyIsRenewedDuringPlayFromOneWholeGeneration) {
    StoredPreferences preferences(folder.path);
    // Each generation changes every entry, so a copy made from entries that the game went on changing would mix them.
    int generation = 0;
    const auto play = [&](int writes) {
        for (int write = 0; write < writes; ++write) {
            setGeneration(preferences, ++generation);
            ASSERT_TRUE(preferences.flushLightly());
        }
    };
    // The game goes on changing its entries, unwritten, until the copy on the disk is another than `old`.
    const auto renewedCopy = [&](int old) {
        int copied = old;
        for (int change = 0; change < 500 && copied == old; ++change) {
            setGeneration(preferences, ++generation);
            // `generationOf` checks each copy it sees, so one caught half renewed fails too.
            copied = generationOf(onDisk(StoredPreferences::copyName));
        }
        return copied;
    };
    // The first write makes the save, and the copy with it; every 60th write after it renews the copy with what it
    // wrote.
    play(59);
    EXPECT_EQ(generationOf(onDisk(StoredPreferences::copyName)), 1);
    play(1);
    EXPECT_EQ(renewedCopy(1), 60);
    play(60);
    // Taken before `renewedCopy` counts on. It is more than 120, because the unwritten changes of
    // the first `renewedCopy` also raised `generation`.
    const int written = generation;
    EXPECT_EQ(renewedCopy(60), written);
}
