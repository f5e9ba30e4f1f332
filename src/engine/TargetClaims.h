#pragma once

#include <cstddef>

#include <QSet>

namespace quillix {

class TRenFile;

// The new full paths that files have claimed, ignoring case. It holds the records and not the
// paths, which for a million files would double the list's memory; so the records must not change.
class TargetClaims {
public:
    explicit TargetClaims(int expectedCount);

    // Claims the file's target. False when an earlier claim holds it.
    bool Claim(const TRenFile& file);
    bool IsClaimed(const TRenFile& file) const;

    struct Target {
        const TRenFile* file;
        std::size_t hash;

        bool operator==(const Target& other) const;
    };

private:
    QSet<Target> claims_;
};

inline std::size_t qHash(const TargetClaims::Target& target, std::size_t seed) {
    return target.hash ^ seed;
}

}  // namespace quillix
