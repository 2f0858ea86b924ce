/*
 * Offers the storage and stream interfaces on top of one `Writer`. The objects hold only an
 * element's id and a share of the writer, so they may be destroyed in any order. The file is
 * completed by `Commit` or by the end of the root storage, after which nothing more can be created
 * or written.
 */
#include "host/docfile.h"

#include <new>
#include <string_view>
#include <utility>

#include "platform/compound_writer.h"

namespace ole {
namespace {

using platform::cfb::EntryId;
using platform::cfb::Writer;

bool IsElementName(std::wstring_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the null character in the set; a plain literal would end before it.
    return !name.empty() && name.size() <= platform::cfb::kLongestName &&
           name.find_first_of(L"/\\:!\0"sv) == std::wstring_view::npos;
}

// Writable only until the next stream is created anywhere in the file, since the writer keeps a
// single one open.
class Stream final : public IStream {
public:
    Stream(std::shared_ptr<Writer> writer, EntryId id) : m_writer(std::move(writer)), m_id(id) {}

    bool Write(const void* data, std::size_t count) override { return m_writer->Write(m_id, data, count); }

private:
    std::shared_ptr<Writer> m_writer;
    EntryId m_id;
};

class Storage final : public IStorage {
public:
    Storage(std::shared_ptr<Writer> writer, EntryId id) : m_writer(std::move(writer)), m_id(id) {}
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    ~Storage() override {
        try {
            // Only the root completes the file. After an explicit `Commit` this merely repeats the
            // result. An exception must not leave a destructor, as that would end the program.
            if (m_id == platform::cfb::kRootEntry) m_writer->Commit();
        } catch (const std::bad_alloc&) {
            // The file stays without its header, so nobody takes it for a whole one.
        }
    }

    std::unique_ptr<IStorage> OpenStorage(const std::wstring& name, unsigned /*mode*/) override {
        const auto id = m_writer->FindStorage(m_id, name);
        return id ? std::make_unique<Storage>(m_writer, *id) : nullptr;
    }

    std::unique_ptr<IStorage> CreateStorage(const std::wstring& name, unsigned /*mode*/) override {
        return CanCreate(name) ? std::make_unique<Storage>(m_writer, m_writer->AddStorage(m_id, name)) : nullptr;
    }

    std::unique_ptr<IStream> CreateStream(const std::wstring& name, unsigned /*mode*/) override {
        return CanCreate(name) ? std::make_unique<Stream>(m_writer, m_writer->AddStream(m_id, name)) : nullptr;
    }

    // Completes the whole file, even when called on an inner storage.
    bool Commit() override { return m_writer->Commit(); }

private:
    bool CanCreate(const std::wstring& name) const { return m_writer->IsOpen() && IsElementName(name); }

    std::shared_ptr<Writer> m_writer;
    EntryId m_id;
};

}  // namespace

std::unique_ptr<IStorage> StgCreateDocfile(const wchar_t* path, unsigned /*mode*/) {
    // The check comes first because a `std::wstring` cannot be made from null.
    if (path == nullptr) return nullptr;
    auto writer = std::make_shared<Writer>(path);
    if (!writer->IsOpen()) return nullptr;
    return std::make_unique<Storage>(std::move(writer), platform::cfb::kRootEntry);
}

}  // namespace ole
