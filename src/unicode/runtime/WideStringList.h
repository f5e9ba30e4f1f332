#pragma once

#include <QString>
#include <QStringList>

#include "platform/FormStream.h"
#include "unicode/runtime/WideBuffers.h"

namespace quillix {

class TAnsiStrings;

// An ordered list of wide strings, each with an object that the list does not own. Indexes start
// at 0. A subclass supplies the storage: Count, Get, Insert, Delete and Clear.
class TWideStrings : public TPersistent {
public:
    // BeginUpdate for as long as it lives.
    class UpdateScope {
    public:
        explicit UpdateScope(TWideStrings& list) : list_(list) { list_.BeginUpdate(); }
        ~UpdateScope() { list_.EndUpdate(); }
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        TWideStrings& list_;
    };

    virtual int Count() const = 0;
    virtual QString Get(int index) const = 0;
    virtual void Insert(int index, const QString& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    virtual void Put(int index, const QString& text);
    virtual void* GetObject(int /*index*/) const { return nullptr; }
    virtual void PutObject(int /*index*/, void* /*object*/) {}
    virtual int Capacity() const { return Count(); }
    virtual void SetCapacity(int /*capacity*/) {}

    virtual int Add(const QString& text);
    virtual int AddObject(const QString& text, void* object);
    void Append(const QString& text) { Add(text); }
    void AddStrings(const TWideStrings& source);
    // Widened from the system code page.
    void AddStrings(const TAnsiStrings& source);
    virtual void InsertObject(int index, const QString& text, void* object);
    virtual void Exchange(int first, int second);
    virtual void Move(int from, int to);

    // -1 when absent. A name is what precedes the first NameValueSeparator.
    virtual int IndexOf(const QString& text) const;
    virtual int IndexOfName(const QString& name) const;
    int IndexOfObject(const void* object) const;
    bool Equals(const TWideStrings& other) const;
    QStringList ToList() const;

    // Every item followed by CR LF. Setting splits at CR, LF and U+2028, and stops at U+0000.
    virtual QString Text() const;
    virtual void SetText(const QString& text);
    WideBuffer GetText() const;

    // UTF-16LE without a byte-order mark. Saving to a file is atomic.
    virtual void LoadFromFile(const QString& path);
    virtual void LoadFromStream(TStream& stream);
    void SaveToFile(const QString& path) const;
    virtual void SaveToStream(TStream& stream) const;

    void BeginUpdate();
    void EndUpdate();

    void Assign(const TPersistent& source) override;
    // Into another wide list, or narrowed into an 8-bit one.
    void AssignTo(TPersistent& destination) const override;
    void DefineProperties(TFiler& filer) override;

    QChar Delimiter = u',';
    QChar QuoteChar = u'"';
    QChar NameValueSeparator = u'=';

protected:
    virtual int CompareStrings(const QString& a, const QString& b) const;
    virtual void SetUpdateState(bool /*updating*/) {}
    void ReadData(TReader& reader);
    // Raises EStringListError unless 0 <= index < limit.
    static void CheckIndex(int index, int limit);

private:
    int updateCount_ = 0;
};

}  // namespace quillix
