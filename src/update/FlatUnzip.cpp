/*
 * Unpacks a zip archive into a single folder and drops every stored folder from the entry names.
 * ScanEntries first reads the whole directory and refuses the archive before any file is written.
 * UnpackFlat then writes each file entry to a hidden temporary file beside its target through
 * WriteEntry, sets its mode and renames it into place. An existing target is replaced only when
 * the caller's question agrees. The result counts written and skipped entries, and the first
 * failure stops the run with an error text.
 */
#include "update/FlatUnzip.h"

#include "update/Utf8Path.h"

#include <zip.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace update {
namespace {

namespace fs = std::filesystem;

// Unix file types in the upper half of a zip entry's external attributes.
constexpr std::uint32_t kTypeMask = 0170000;
// Type values within kTypeMask; a type of 0 is also taken as a plain file.
constexpr std::uint32_t kTypeRegular = 0100000;
constexpr std::uint32_t kTypeDirectory = 0040000;
constexpr std::uint32_t kTypeSymlink = 0120000;
// MS-DOS directory bit, in the low byte of the external attributes.
constexpr std::uint8_t kDosDirectory = 0x10;

// zip_discard frees the archive without writing anything back, which fits an archive opened
// read-only.
struct ZipCloser {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* zf) const { zip_fclose(zf); }
};

// What ScanEntries keeps for each file entry: its archive index, its flat name, its declared size
// and whether any execute bit was set.
struct Entry {
    zip_uint64_t index = 0;
    std::string name; // flat name
    zip_uint64_t size = 0;
    bool executable = false;
};

// A trailing separator marks a folder even when the attributes do not.
bool IsFolderName(std::string_view name)
{
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

// Reads the archive's directory and decides what each entry is; nullopt
// with an error for an archive that must not be unpacked at all.
std::optional<std::vector<Entry>> ScanEntries(zip_t* za, std::string& error)
{
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        // The name and the size must both be known, because the size bounds how much WriteEntry
        // reads.
        if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE)) {
            error = "cannot read entry " + std::to_string(i) + ": " + zip_strerror(za);
            return std::nullopt;
        }
        const std::string fullName = st.name;
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            error = "entry \"" + fullName + "\" is encrypted";
            return std::nullopt;
        }

        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0) {
            error = "cannot read the attributes of \"" + fullName + "\"";
            return std::nullopt;
        }
        bool folder = IsFolderName(fullName);
        bool executable = false;
        if (opsys == ZIP_OPSYS_UNIX) {
            // The Unix mode sits in the upper 16 bits; for example, 0x81ED0000 >> 16 gives
            // 0100755, a regular file with execute bits.
            const std::uint32_t mode = attributes >> 16;
            const std::uint32_t type = mode & kTypeMask;
            if (type == kTypeSymlink) {
                error = "entry \"" + fullName + "\" is a symbolic link";
                return std::nullopt;
            }
            if (type == kTypeDirectory)
                folder = true;
            else if (type != 0 && type != kTypeRegular) {
                error = "entry \"" + fullName + "\" is not a plain file";
                return std::nullopt;
            }
            // Any of the owner, group or other execute bits makes the file 0755 later.
            executable = (mode & 0111) != 0;
        } else if (opsys == ZIP_OPSYS_DOS && (attributes & kDosDirectory)) {
            folder = true;
        }
        // Folder entries create nothing, because their files land directly in destFolder.
        if (folder)
            continue;

        const std::string_view flat = FlatName(fullName);
        // Checked on the flat name, so "a/.." fails as ".." and "C:x" fails for its colon.
        if (flat.empty() || flat == "." || flat == ".." || flat.find(':') != std::string_view::npos) {
            error = "entry \"" + fullName + "\" has no usable file name";
            return std::nullopt;
        }
        // Two entries with the same last name part both pass, and the later one meets the earlier
        // file as an existing target.
        entries.push_back(Entry{index, std::string(flat), st.size, executable});
    }
    return entries;
}

// Writes one entry into tmp, reading no more than the entry declares.
bool WriteEntry(zip_t* za, const Entry& entry, const fs::path& tmp, std::string& error)
{
    // The entry handle is closed on every return path.
    const std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(za, entry.index, 0));
    if (!zf) {
        error = "cannot open entry \"" + entry.name + "\": " + zip_strerror(za);
        return false;
    }
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create " + PathUtf8(tmp);
        return false;
    }
    std::array<char, 64 * 1024> buffer;
    // Counting down from the declared size caps what is read and written; for example, 100 KiB
    // takes a 64 KiB read and then a 36 KiB read.
    zip_uint64_t remaining = entry.size;
    while (remaining > 0) {
        const auto want = static_cast<zip_uint64_t>(buffer.size()) < remaining
            ? static_cast<zip_uint64_t>(buffer.size())
            : remaining;
        const zip_int64_t n = zip_fread(zf.get(), buffer.data(), want);
        if (n < 0) {
            error = "cannot read entry \"" + entry.name + "\": " + zip_file_strerror(zf.get());
            return false;
        }
        // A zero-byte read before the declared size is reached means the stored data ended early.
        if (n == 0) {
            error = "entry \"" + entry.name + "\" is shorter than it declares";
            return false;
        }
        out.write(buffer.data(), n);
        if (!out) {
            error = "cannot write " + PathUtf8(tmp);
            return false;
        }
        remaining -= static_cast<zip_uint64_t>(n);
    }
    // The end of the data is where the checksum is compared; a further byte
    // means the entry holds more than it declares.
    char probe = 0;
    const zip_int64_t extra = zip_fread(zf.get(), &probe, 1);
    if (extra != 0) {
        error = extra > 0 ? "entry \"" + entry.name + "\" is longer than it declares"
                          : "cannot read entry \"" + entry.name + "\": " + zip_file_strerror(zf.get());
        return false;
    }
    // Closing flushes the stream buffer, so a write error can first show here.
    out.close();
    if (!out) {
        error = "cannot write " + PathUtf8(tmp);
        return false;
    }
    return true;
}

// symlink_status also sees a dangling link as existing, and any error counts as not existing.
bool TargetExists(const fs::path& target)
{
    std::error_code ec;
    return fs::symlink_status(target, ec).type() != fs::file_type::not_found && !ec;
}

} // namespace

std::string_view FlatName(std::string_view entryName)
{
    // Either separator counts: "dir\sub/app.exe" gives "app.exe", and a name that ends in a
    // separator gives an empty view.
    const auto pos = entryName.find_last_of("/\\");
    return pos == std::string_view::npos ? entryName : entryName.substr(pos + 1);
}

bool UnpackFlat(const std::string& archivePath, const std::string& destFolder,
                const ReplaceQuestion& askReplace, UnpackResult& result)
{
    // Reset, so the counts and the error start fresh on every call.
    result = UnpackResult{};
    int zipError = 0;
    const std::unique_ptr<zip_t, ZipCloser> za(
        zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (!za) {
        zip_error_t ze;
        // Turns the open error code into text; the error structure must be finished afterwards.
        zip_error_init_with_code(&ze, zipError);
        result.error = archivePath + " is not a readable zip archive: " + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    const auto entries = ScanEntries(za.get(), result.error);
    if (!entries)
        return false;

    const fs::path folder = Utf8Path(destFolder);
    for (const Entry& entry : *entries) {
        const fs::path target = folder / Utf8Path(entry.name);
        // Without a question function an existing target is always skipped.
        if (TargetExists(target) && !(askReplace && askReplace(PathUtf8(target)))) {
            ++result.skipped;
            continue;
        }
        fs::path tmp = target;
        // The temporary name sits in the target's folder, for example ".app.exe.unpacking", so the
        // rename stays within one file system.
        tmp.replace_filename(Utf8Path("." + entry.name + ".unpacking"));
        std::error_code ec;
        // A leftover temporary file of that name is removed first; errors are ignored here and
        // show up when the file is created.
        fs::remove(tmp, ec);
        if (!WriteEntry(za.get(), entry, tmp, result.error)) {
            fs::remove(tmp, ec);
            return false;
        }
        // Only the execute bits carry over: a stored 0700 becomes 0755, and 0600 becomes 0644.
        fs::permissions(tmp,
                        entry.executable ? fs::perms(0755) : fs::perms(0644),
                        fs::perm_options::replace, ec);
        if (!ec)
            fs::rename(tmp, target, ec);
#ifdef _WIN32
        // Some runtimes do not rename over an existing file there.
        if (ec && TargetExists(target)) {
            // This path removes the target first, so for a moment neither the old nor the new file
            // is in place.
            ec.clear();
            fs::remove(target, ec);
            if (!ec)
                fs::rename(tmp, target, ec);
        }
#endif
        // The temporary file is removed, and the old target stays unless the fallback above
        // already removed it.
        if (ec) {
            result.error = "cannot put " + PathUtf8(target) + " in place: " + ec.message();
            fs::remove(tmp, ec);
            return false;
        }
        ++result.written;
    }
    return true;
}

} // namespace update
