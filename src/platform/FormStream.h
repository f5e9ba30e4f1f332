#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

// Form streams hold the properties of an object: for each a name (a length byte and its bytes)
// and a value (a ValueKind and its data), then a zero byte.

namespace quillix {

class TFiler;
class TReader;
class TStream;
class TWriter;

enum class ValueKind : std::uint8_t {
    EndOfList = 0,
    List = 1,         // values up to EndOfList
    String = 6,       // a length byte, then bytes
    LongString = 12,  // a 32-bit length, then bytes
    WideString = 18,  // a 32-bit length, then UTF-16 units
};

// A text property that an object stores in form streams under its own name.
struct PublishedProperty {
    enum class Type { WideString, WideChar };  // a character is a text of one unit

    QByteArray name;
    Type type = Type::WideString;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    std::optional<QString> defaultValue;
    bool stored = true;
};

// An object that can be copied from another and stored in a form stream.
class TPersistent {
public:
    TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;

    // Unless overridden, asks the source to assign itself. Raises EConvertError when neither
    // knows the other.
    virtual void Assign(const TPersistent& source) { source.AssignTo(*this); }
    virtual void AssignTo(TPersistent& destination) const;

    virtual std::vector<PublishedProperty> PublishedProperties() { return {}; }
    // Declares further properties to a reader or a writer.
    virtual void DefineProperties(TFiler& /*filer*/) {}
};

class TFiler {
public:
    using ReadProc = std::function<void(TReader&)>;
    using WriteProc = std::function<void(TWriter&)>;

    virtual ~TFiler() = default;

    // A reader calls `read` when it meets the name; a writer calls `write` if `hasData`.
    virtual void DefineProperty(const QByteArray& name, const ReadProc& read,
                                const WriteProc& write, bool hasData) = 0;
    // The object that the stored one inherits from: only differences from it are written.
    virtual TPersistent* Ancestor() const { return nullptr; }
};

// Everything here raises EReadError for a damaged stream.
class TReader : public TFiler {
public:
    explicit TReader(TStream& stream) : stream_(stream) {}

    void ReadProperties(TPersistent& instance);
    void DefineProperty(const QByteArray& name, const ReadProc& read, const WriteProc& write,
                        bool hasData) override;

    ValueKind NextValue();
    QByteArray ReadString();
    // Accepts every kind of string.
    QString ReadWideString();
    void ReadList(const std::function<void()>& readItem);

    [[noreturn]] static void RaiseInvalidValue();

private:
    TStream& stream_;
    QByteArray pendingName_;  // cleared once its value has been read
};

class TWriter : public TFiler {
public:
    explicit TWriter(TStream& stream, TPersistent* ancestor = nullptr)
        : stream_(stream), ancestor_(ancestor) {}

    void WriteProperties(TPersistent& instance);
    void DefineProperty(const QByteArray& name, const ReadProc& read, const WriteProc& write,
                        bool hasData) override;
    TPersistent* Ancestor() const override { return ancestor_; }

    void WriteString(const QByteArray& bytes);
    void WriteWideString(const QString& text);
    void WriteList(const std::function<void()>& writeItems);

private:
    void WriteKind(ValueKind kind);
    void WriteCounted(const QByteArray& bytes);

    TStream& stream_;
    TPersistent* ancestor_;
};

// Whether the property is stored and differs from the ancestor's, or without one from its default.
bool NeedsWriting(const PublishedProperty& property, TPersistent* ancestor);

}  // namespace quillix
