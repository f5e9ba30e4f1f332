#pragma once

#include <QByteArray>

#include "platform/FormStream.h"
#include "unicode/runtime/CodePages.h"

namespace quillix {

class TWideStrings;

// A list of 8-bit strings in the system code page. It can be assigned to and from a wide list.
class TAnsiStrings : public TPersistent {
public:
    virtual int Count() const = 0;
    virtual QByteArray Get(int index) const = 0;
    virtual void Put(int index, const QByteArray& text) = 0;
    virtual void* GetObject(int index) const = 0;
    virtual void PutObject(int index, void* object) = 0;
    virtual void Insert(int index, const QByteArray& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void SetUpdateState(bool updating) = 0;
    virtual void LoadFromStreamInCodePage(TStream& stream, int codePage) = 0;
    virtual void SaveToStreamInCodePage(TStream& stream, int codePage) const = 0;

    void Assign(const TPersistent& source) override;
    void AssignTo(TPersistent& destination) const override;
    // Appends the items, widened, with their objects.
    void AddTo(TWideStrings& destination) const;

    char Delimiter = ',';
    char QuoteChar = '"';
    char NameValueSeparator = '=';
};

// Shows a wide list as an 8-bit one.
class TAnsiStringsForWideStringsAdapter final : public TAnsiStrings {
public:
    explicit TAnsiStringsForWideStringsAdapter(TWideStrings& wide,
                                               int codePage = DefaultSystemCodePage)
        : wide_(wide), codePage_(codePage) {}

    int Count() const override;
    QByteArray Get(int index) const override;
    void Put(int index, const QByteArray& text) override;
    void* GetObject(int index) const override;
    void PutObject(int index, void* object) override;
    void Insert(int index, const QByteArray& text) override;
    void Delete(int index) override;
    void Clear() override;
    void SetUpdateState(bool updating) override;
    void LoadFromStreamInCodePage(TStream& stream, int codePage) override;
    void SaveToStreamInCodePage(TStream& stream, int codePage) const override;

    int AdapterCodePage() const { return codePage_; }

private:
    TWideStrings& wide_;
    int codePage_;
};

}  // namespace quillix
