/*
 * Turns a set of documents and blobs into one string of bytes and reads such bytes back. Encode
 * writes the sections in a fixed order, and the Pack constructor walks them in that same order, so
 * a change to one needs the matching change in the other. The constructor only builds indexes
 * whose paths and contents are views into the stored bytes, which _storage keeps alive. Document
 * decodes its view at each call with the file table, while Blob hands out the view itself.
 */
#include "engine/scene/pack.h"

#include <cstring>

#include "engine/core/mapped_file.h"

// Layout: the magic text; the names of the source files; the documents; the blobs' names and sizes; the blobs, each
// aligned. Numbers are in the machine's byte order: a pack is built along with the program that reads it.

namespace engine {
namespace {

constexpr std::string_view Magic = "Content pack 1\n";
constexpr std::size_t BlobAlignment = 16;

// The outer remainder turns a full 16 into 0 when the offset is already aligned. Offset 20 gives
// (16 - 4) % 16 = 12, which leads to 32; offset 32 gives 16 % 16 = 0.
std::size_t PaddingAfter(std::size_t offset) {
    return (BlobAlignment - offset % BlobAlignment) % BlobAlignment;
}

class Encoder {
public:
    template <class Number>
    void Put(Number number) {
        // The type's own width goes into the pack, so Decoder::Get must be called with a type of
        // the same size.
        Bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    void PutCount(std::size_t count) { Put(static_cast<std::uint32_t>(count)); }
    void PutText(std::string_view text) {
        PutCount(text.size());
        Bytes += text;
    }

    // `files` numbers the source files from 1, in the order met.
    void PutValue(const Value& value, std::map<const std::string*, std::uint16_t>& files) {
        // Each value starts with its kind in one byte, its file number in two and its line in two,
        // and then the payload. GetValue reads them in this order.
        Put(static_cast<std::uint8_t>(value.GetKind()));
        // A file met for the first time gets this number, and emplace leaves a known file's number
        // as it was. With two files known, a new one becomes 3. Files are told apart by the
        // address of their name, not by its text.
        const auto nextFile = static_cast<std::uint16_t>(files.size() + 1);
        // Number 0 means that the value has no source file.
        Put<std::uint16_t>(value.Where.File ? files.emplace(value.Where.File, nextFile).first->second : 0);
        Put(static_cast<std::uint16_t>(value.Where.Line));
        switch (value.GetKind()) {
            case Value::Kind::Null: break;
            case Value::Kind::Bool: return Put<std::uint8_t>(value.AsBool());
            // The width follows from what AsInteger returns, and GetPayload expects 64 bits.
            case Value::Kind::Integer: return Put(value.AsInteger());
            case Value::Kind::Real: return Put(value.AsNumber());
            case Value::Kind::Text: return PutText(value.AsText());
            case Value::Kind::List:
                PutCount(value.AsList().size());
                for (const Value& item : value.AsList()) PutValue(item, files);
                break;
            case Value::Kind::Map:
                PutCount(value.AsMap().size());
                for (const auto& [key, item] : value.AsMap()) {
                    PutText(key);
                    PutValue(item, files);
                }
                break;
        }
    }

    std::string Bytes;
};

// A cursor over bytes that it does not own. The views it returns point into those bytes and are
// valid only as long as they are.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _bytes(bytes) {}

    std::string_view Take(std::size_t size) {
        // Since _offset never passes the end, this subtraction cannot wrap, whereas _offset + size
        // could for a huge size.
        if (size > _bytes.size() - _offset) throw std::runtime_error("the content pack is damaged");
        _offset += size;
        return _bytes.substr(_offset - size, size);
    }
    template <class Number>
    Number Get() {
        Number number;
        // Numbers follow texts of any length and so may lie at unaligned addresses, which a cast
        // pointer could not read portably.
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }
    std::uint32_t GetCount() { return Get<std::uint32_t>(); }
    std::string_view GetText() { return Take(GetCount()); }
    // Padding counts from the start of this decoder's bytes, so it matches Encode only in a
    // decoder that began at the start of the pack.
    void Align() { Take(PaddingAfter(_offset)); }

    Value GetValue(const std::vector<SourceLocation>& files) {
        const auto kind = static_cast<Value::Kind>(Get<std::uint8_t>());
        // A file number beyond the table makes `at` throw. The line is then set on a copy, so the
        // table's entry stays as it is.
        SourceLocation where = files.at(Get<std::uint16_t>());
        where.Line = Get<std::uint16_t>();
        Value value = GetPayload(kind, files);
        value.Where = where;
        return value;
    }

private:
    Value GetPayload(Value::Kind kind, const std::vector<SourceLocation>& files) {
        switch (kind) {
            case Value::Kind::Null: break;
            case Value::Kind::Bool: return Get<std::uint8_t>() != 0;
            case Value::Kind::Integer: return Get<std::int64_t>();
            case Value::Kind::Real: return Get<double>();
            case Value::Kind::Text: return GetText();
            case Value::Kind::List: {
                Value::List items;
                for (std::uint32_t left = GetCount(); left > 0; --left) items.push_back(GetValue(files));
                return items;
            }
            case Value::Kind::Map: {
                Value::Map entries;
                for (std::uint32_t left = GetCount(); left > 0; --left) {
                    // Braces evaluate their items from left to right, so the key is read before
                    // its value. Arguments in parentheses would have no such guarantee.
                    entries.push_back({std::string(GetText()), GetValue(files)});
                }
                return entries;
            }
        }
        // A null ends here, and so does a kind byte that matches no case; neither reads a payload.
        return {};
    }

    std::string_view _bytes;
    std::size_t _offset = 0;
};

}  // namespace

std::string Pack::Encode(const Contents& contents) {
    std::map<const std::string*, std::uint16_t> files;
    // The documents are encoded apart from the pack because the file table stands before them and
    // is complete only when every value has been visited.
    Encoder documents;
    documents.PutCount(contents.Documents.size());
    for (const auto& [path, document] : contents.Documents) {
        // Its own encoder gives the document's size up front, which lets the constructor step over
        // it without decoding.
        Encoder one;
        one.PutValue(document, files);
        documents.PutText(path);
        documents.PutText(one.Bytes);
    }

    std::vector<std::string_view> fileNames(files.size());
    // The map is sorted by address, so each name is placed by its number instead: file 1 goes to
    // slot 0.
    for (const auto& [name, number] : files) fileNames[number - 1] = *name;
    Encoder pack{std::string(Magic)};
    pack.PutCount(fileNames.size());
    for (const std::string_view name : fileNames) pack.PutText(name);
    pack.Bytes += documents.Bytes;

    pack.PutCount(contents.Blobs.size());
    for (const auto& [path, blob] : contents.Blobs) {
        pack.PutText(path);
        pack.PutCount(blob.size());
    }
    // The blobs follow without names, so this loop must visit them in the same order as the one
    // that wrote their sizes.
    for (const auto& [path, blob] : contents.Blobs) {
        pack.Bytes.append(PaddingAfter(pack.Bytes.size()), '\0');
        pack.Bytes += blob;
    }
    return std::move(pack.Bytes);
}

std::shared_ptr<const Pack> Pack::Open(const std::filesystem::path& file) {
    const auto mapped = std::make_shared<MappedFile>(file);
    return std::shared_ptr<const Pack>(new Pack(mapped, mapped->Bytes()));
}

std::shared_ptr<const Pack> Pack::FromBytes(std::string bytes) {
    // The string reaches its final place before a view of it is taken, since moving a short string
    // can move its characters.
    const auto kept = std::make_shared<std::string>(std::move(bytes));
    return std::shared_ptr<const Pack>(new Pack(kept, *kept));
}

// The file table starts with one blank entry, so number 0 finds a location without a file and the
// numbers from 1 need no shift.
Pack::Pack(std::shared_ptr<const void> storage, std::string_view bytes) : _storage(std::move(storage)), _files(1) {
    Decoder decoder(bytes);
    if (decoder.Take(Magic.size()) != Magic) throw std::runtime_error("the file is not a content pack");
    for (std::uint32_t left = decoder.GetCount(); left > 0; --left) {
        _files.push_back(SourceLocation::In(decoder.GetText()));
    }
    for (std::uint32_t left = decoder.GetCount(); left > 0; --left) {
        // The path is read in a statement of its own because the order of evaluation between a
        // call's arguments is not fixed.
        const std::string_view path = decoder.GetText();
        _documents.emplace(path, decoder.GetText());
    }

    std::vector<std::pair<std::string_view, std::uint32_t>> blobSizes;
    for (std::uint32_t left = decoder.GetCount(); left > 0; --left) {
        const std::string_view path = decoder.GetText();
        blobSizes.emplace_back(path, decoder.GetCount());
    }
    for (const auto& [path, size] : blobSizes) {
        decoder.Align();
        _blobs.emplace(path, decoder.Take(size));
    }
}

std::optional<Value> Pack::Document(std::string_view path) const {
    const auto found = _documents.find(path);
    if (found == _documents.end()) return std::nullopt;
    return Decoder(found->second).GetValue(_files);
}

std::optional<std::string_view> Pack::Blob(std::string_view path) const {
    const auto found = _blobs.find(path);
    return found != _blobs.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string_view> Pack::DocumentPaths() const {
    std::vector<std::string_view> paths;
    for (const auto& [path, bytes] : _documents) paths.push_back(path);
    return paths;
}

}  // namespace engine
