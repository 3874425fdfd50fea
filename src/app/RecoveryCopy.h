// The recovery copy of a changed document: while the document has unsaved
// changes, its text is written now and then (by a thread of its own, so the
// user never waits) into the user's data folder, never over the document.
// A clean exit removes it; a copy whose program ended otherwise is offered
// at the next start.
//
// Each running program owns "recovery-<pid>.zev" and, beside it, a ".txt"
// naming the document's own file, and holds a lock on "recovery-<pid>.lock":
// a copy whose lock can be taken belongs to a program that is gone.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CRecoveryCopy {
public:
    // Copies go to `folder` (created when missing), named after `owner`
    // (the process id; tests give others).
    explicit CRecoveryCopy(std::filesystem::path folder, long owner = 0);
    // Waits for a write under way; the copy stays.
    ~CRecoveryCopy();
    CRecoveryCopy(const CRecoveryCopy&) = delete;
    CRecoveryCopy& operator=(const CRecoveryCopy&) = delete;

    // The folder in the user's data folder; empty when there is none.
    static std::filesystem::path DefaultFolder();

    struct LeftBehind {
        std::filesystem::path copy;
        // The document's own file; empty for one never saved.
        std::string original;
    };
    // The copies of programs that ended without a clean exit, newest first.
    std::vector<LeftBehind> FindLeftBehind() const;
    static bool Read(const LeftBehind& left, std::string& text);
    static void Remove(const LeftBehind& left);

    // Hands the text over for writing; the same text as last time is not
    // written again.
    void Write(std::string text, const std::string& original);
    // Waits for the writer, then removes this program's copy.
    void Remove();
    // Waits until every text handed over is written (tests).
    void Flush();
    std::filesystem::path CopyPath() const { return m_Copy; }

private:
    // The descriptor holding the lock on `lock`, or -1.
    static int TakeLock(const std::filesystem::path& lock);
    void RemoveOrphanLocks() const;
    void Run();
    void WriteNow(const std::string& text, const std::string& original);

    std::filesystem::path m_Folder, m_Copy, m_Info, m_Lock;
    int m_LockFd = -1;
    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Idle;
    std::optional<std::pair<std::string, std::string>> m_Pending;
    bool m_Writing = false;
    bool m_Stop = false;
    std::string m_LastText;
    std::thread m_Thread;
};
