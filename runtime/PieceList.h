#pragma once

#include <array>
#include <cstddef>
#include <memory>

// The list of one kind of a call stack's pieces. It grows and shrinks a page at a time, and its pages never move: a
// list that moved as it grew would come to lie in the C library's heap above the pieces made after it, and then the
// library could give none of those below it back to the system until the list went too. A page goes with the last
// piece in it, so the list takes room in proportion to the pieces that the stack holds now.
template <typename Piece, size_t kMostPieces>
class PieceList {
public:
    size_t Size() const { return count; }

    Piece& operator[](size_t index) { return (*pages[index / kPiecesPerPage])[index % kPiecesPerPage]; }
    const Piece& operator[](size_t index) const { return (*pages[index / kPiecesPerPage])[index % kPiecesPerPage]; }
    Piece& Last() { return (*this)[count - 1]; }

    // Throws std::bad_alloc. The caller has made sure that the stack may have one more piece.
    void MakeRoomForOneMore() {
        std::unique_ptr<Page>& page = pages[count / kPiecesPerPage];
        if (!page) page = std::make_unique<Page>();
    }

    void Add(Piece piece) { (*this)[count++] = std::move(piece); }

    void RemoveLast() {
        Last() = {};
        if (--count % kPiecesPerPage == 0) pages[count / kPiecesPerPage].reset();
    }

    void ShrinkTo(size_t size) {
        while (count > size) RemoveLast();
    }

private:
    // Some kilobytes.
    static constexpr size_t kPiecesPerPage = 128;
    using Page = std::array<Piece, kPiecesPerPage>;

    std::array<std::unique_ptr<Page>, (kMostPieces + kPiecesPerPage - 1) / kPiecesPerPage> pages = {};
    size_t count = 0;
};
