/*
 * Keeps the newest text of one document on disk through a writer thread, and finds the copies that
 * ended processes left in the same folder. Write puts its text into the single slot m_Pending
 * under m_Mutex and wakes Run, which takes it out, releases the mutex for the file work and then
 * signals m_Idle, where Flush and Remove wait. The flock taken in the constructor is held until
 * the destructor, and it is what OwnerAlive and RemoveOrphanLocks test from another process.
 */
#include "app/RecoveryCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/ui/Window.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "recovery-";

// Whether the program that made the copy still runs: it holds the lock.
bool OwnerAlive(const fs::path& lock)
{
    // Opened without O_CREAT, so a missing lock file counts as an owner that is gone and probing
    // leaves no new file behind.
    const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // LOCK_NB makes the probe return at once. If the lock is obtained here, the close below
    // releases it again.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace

fs::path CRecoveryCopy::DefaultFolder()
{
    const fs::path data = platform::AppDataFolder();
    return data.empty() ? fs::path() : data / "recovery";
}

// With an empty folder all paths stay empty and no thread starts; Write and Remove then do nothing
// because m_Copy is empty. An owner of 0 stands for the process id.
CRecoveryCopy::CRecoveryCopy(fs::path folder, long owner) : m_Folder(std::move(folder))
{
    if (m_Folder.empty())
        return;
    std::error_code error;
    fs::create_directories(m_Folder, error);
    const std::string stem = kPrefix + std::to_string(owner ? owner : static_cast<long>(::getpid()));
    m_Copy = m_Folder / (stem + ".zev");
    m_Info = m_Folder / (stem + ".txt");
    m_Lock = m_Folder / (stem + ".lock");
    m_LockFd = TakeLock(m_Lock);
    RemoveOrphanLocks();
    // Started last, since Run uses the paths set above.
    m_Thread = std::thread([this] { Run(); });
}

int CRecoveryCopy::TakeLock(const fs::path& lock)
{
    // Another program may remove a lock it could take between our making
    // the file and locking it: then the lock is taken on the file now there.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // O_CLOEXEC matters for the lock: a flock belongs to the open file, so a child program
        // that inherited the descriptor could keep it held after this process has ended.
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        struct stat held {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // Compares the file locked with the file the name leads to now. If another process
        // unlinked it between open and flock, the name is gone or has another inode, and the lock
        // would guard a file nobody else can find, so the loop starts over.
        if (::fstat(fd, &held) == 0 && ::stat(lock.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    return -1;
}

void CRecoveryCopy::RemoveOrphanLocks() const
{
    // A lock without a copy whose program is gone (killed before it had
    // anything to keep) stays useless for good.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) {
        fs::path lock = entry.path();
        if (lock.extension() != ".lock" || lock.filename().string().rfind(kPrefix, 0) != 0 || lock == m_Lock)
            continue;
        fs::path copy = lock;
        if (fs::exists(copy.replace_extension(".zev"), error))
            continue;
        const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // The files are removed while the lock is held, so a running owner keeps its own, and a
        // program just opening this name notices the change in TakeLock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fs::path info = lock;
            fs::remove(info.replace_extension(".txt"), error);
            fs::remove(lock, error);
        }
        ::close(fd);
    }
}

CRecoveryCopy::~CRecoveryCopy()
{
    {
        std::lock_guard lock(m_Mutex);
        // Set under the mutex so that Run cannot miss it between testing its condition and going
        // to sleep.
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
    if (m_LockFd >= 0) {
        // Without a copy to guard, the lock goes with the program.
        std::error_code error;
        if (!fs::exists(m_Copy, error))
            fs::remove(m_Lock, error);
        ::close(m_LockFd);
    }
}

std::vector<CRecoveryCopy::LeftBehind> CRecoveryCopy::FindLeftBehind() const
{
    std::vector<std::pair<fs::file_time_type, LeftBehind>> found;
    std::error_code error;
    if (m_Folder.empty())
        return {};
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) {
        const fs::path path = entry.path();
        const std::string name = path.filename().string();
        if (path.extension() != ".zev" || name.rfind(kPrefix, 0) != 0 || path == m_Copy)
            continue;
        fs::path lock = path, info = path;
        lock.replace_extension(".lock");
        info.replace_extension(".txt");
        if (OwnerAlive(lock))
            continue;
        LeftBehind left{path, {}};
        std::string original;
        if (platform::ReadWholeFile(info, original))
            left.original = original.substr(0, original.find('\n'));
        // If the time cannot be read, last_write_time gives the smallest value, which puts the
        // copy at the end of the list.
        found.emplace_back(entry.last_write_time(error), std::move(left));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<LeftBehind> out;
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

bool CRecoveryCopy::Read(const LeftBehind& left, std::string& text)
{
    return platform::ReadWholeFile(left.copy, text);
}

void CRecoveryCopy::Remove(const LeftBehind& left)
{
    std::error_code error;
    // The copy goes first: if the removal stops halfway, what remains is a lock without a copy,
    // which RemoveOrphanLocks clears later together with its ".txt".
    for (const char* extension : {".zev", ".txt", ".lock"}) {
        fs::path path = left.copy;
        fs::remove(path.replace_extension(extension), error);
    }
}

void CRecoveryCopy::Write(std::string text, const std::string& original)
{
    if (m_Copy.empty())
        return;
    {
        std::lock_guard lock(m_Mutex);
        // Replaces a text still waiting. If B and then C arrive while A is being written, B is
        // never written.
        m_Pending.emplace(std::move(text), original);
    }
    m_Wake.notify_all();
}

void CRecoveryCopy::Flush()
{
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return !m_Pending && !m_Writing; });
}

void CRecoveryCopy::Remove()
{
    if (m_Copy.empty())
        return;
    std::unique_lock lock(m_Mutex);
    // The waiting text is dropped before the wait, and the mutex stays held during the removal, so
    // the writer cannot bring the files back afterwards.
    m_Pending.reset();
    m_Idle.wait(lock, [this] { return !m_Writing; });
    std::error_code error;
    fs::remove(m_Copy, error);
    fs::remove(m_Info, error);
    // Forgotten so that the same text, handed over again after the removal, is written and not
    // taken for a repeat.
    m_LastText.clear();
}

void CRecoveryCopy::Run()
{
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stop || m_Pending; });
        // A pending text is handled before m_Stop is looked at, so the last text handed over still
        // reaches the writer when the destructor runs.
        if (!m_Pending) {
            if (m_Stop)
                return;
            continue;
        }
        auto [text, original] = std::move(*m_Pending);
        m_Pending.reset();
        if (text == m_LastText) {
            m_Idle.notify_all();
            continue;
        }
        // Set before the mutex is released; with m_Pending already empty, it is the only sign to
        // Flush and Remove that a write is under way.
        m_Writing = true;
        lock.unlock();
        WriteNow(text, original);
        lock.lock();
        m_Writing = false;
        m_LastText = std::move(text);
        m_Idle.notify_all();
    }
}

void CRecoveryCopy::WriteNow(const std::string& text, const std::string& original)
{
    // The name of the document first, so that a copy is never found
    // without it.
    for (const auto& [path, bytes] : {std::pair{m_Info, original + "\n"}, std::pair{m_Copy, text}}) {
        platform::ReplacingFile file;
        if (file.Open(path))
            file.SetMode(0600);
        if (!file.Ok() || !file.Write(bytes) || !file.Commit()) {
            platform::ReportProblem("the recovery copy " + path.string() + " cannot be written");
            return;
        }
    }
}
