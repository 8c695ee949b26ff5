/*
 * Writes real zip archives with libzip from Entry lists, reads and writes whole files as raw
 * bytes, and can rewrite the declared size of a one-entry archive to make it malformed. Entries
 * are added in list order. Each entry's mode and encryption are set right after it is added, and
 * nothing reaches the disk until zip_close.
 */
#include "TestZip.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testzip {

void Write(const std::string& path, const std::vector<Entry>& entries)
{
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        throw std::runtime_error("zip_open failed");
    for (const Entry& e : entries) {
        zip_int64_t index = 0;
        if (e.folder) {
            index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // With freep 0 the buffer is not copied, so e.data must outlive zip_close; entries is
            // held by reference for the whole call.
            zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
            index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // When zip_file_add fails, the source still belongs to the caller, so it is freed
            // here.
            if (index < 0)
                zip_source_free(src);
        }
        if (index < 0)
            throw std::runtime_error("cannot add " + e.name + ": " + zip_strerror(za));
        const auto i = static_cast<zip_uint64_t>(index);
        // The Unix mode goes in the high 16 bits of the external attributes, so 0100755 is stored
        // as 0100755 << 16.
        if (e.unixMode
            && zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, *e.unixMode << 16) != 0)
            throw std::runtime_error("cannot set mode");
        if (e.encrypted && zip_file_set_encryption(za, i, ZIP_EM_AES_256, "secret") != 0)
            throw std::runtime_error(std::string("cannot encrypt: ") + zip_strerror(za));
    }
    // A failed close leaves the handle open, so the message is copied before zip_discard releases
    // it.
    if (zip_close(za) != 0) {
        const std::string msg = zip_strerror(za);
        zip_discard(za);
        throw std::runtime_error("zip_close failed: " + msg);
    }
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
}

void PatchDeclaredSize(const std::string& path, std::uint32_t size)
{
    std::string zip = ReadAll(path);
    auto put32 = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i)
            zip[at + std::size_t(i)] = static_cast<char>((size >> (8 * i)) & 0xff);
    };
    // Only the first local header and the first central entry are found, so only a one-entry
    // archive gets both of its size fields changed. Offsets 22 and 24 hold the uncompressed size,
    // which put32 writes little-endian.
    const auto local = zip.find(std::string("PK\x03\x04", 4));
    const auto central = zip.find(std::string("PK\x01\x02", 4));
    if (local == std::string::npos || central == std::string::npos)
        throw std::runtime_error("not a one-entry zip");
    put32(local + 22);   // uncompressed size in the local header
    put32(central + 24); // and in the central directory
    WriteAll(path, zip);
}

} // namespace testzip
