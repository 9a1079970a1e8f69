// bzip2 takes megabytes of working memory for every stream, however short, and under the address
// sanitizer getting them costs a hundred times what a parser does. The linker sends the calls that
// open a stream here, where they are given the same few blocks again and again.
#include <bzlib.h>
#include <cstddef>
#include <deque>
#include <vector>

namespace {

struct Block {
    std::vector<std::byte> bytes;
    bool lent = false;
};

std::deque<Block> blocks;

void* Lend(void*, int count, int itemSize) {
    const std::size_t size = std::size_t(count) * itemSize;
    for (Block& block : blocks) {
        if (!block.lent && block.bytes.size() == size) {
            block.lent = true;
            return block.bytes.data();
        }
    }
    blocks.push_back({std::vector<std::byte>(size), true});
    return blocks.back().bytes.data();
}

void TakeBack(void*, void* bytes) {
    for (Block& block : blocks) {
        if (block.bytes.data() == bytes)
            block.lent = false;
    }
}

bz_stream* Borrowing(bz_stream* stream) {
    stream->bzalloc = Lend;
    stream->bzfree = TakeBack;
    return stream;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names
extern "C" {

int __real_BZ2_bzCompressInit(bz_stream* stream, int blockSize, int verbosity, int workFactor);
int __real_BZ2_bzDecompressInit(bz_stream* stream, int verbosity, int small);

int __wrap_BZ2_bzCompressInit(bz_stream* stream, int blockSize, int verbosity, int workFactor) {
    return __real_BZ2_bzCompressInit(Borrowing(stream), blockSize, verbosity, workFactor);
}

int __wrap_BZ2_bzDecompressInit(bz_stream* stream, int verbosity, int small) {
    return __real_BZ2_bzDecompressInit(Borrowing(stream), verbosity, small);
}
}
// NOLINTEND(bugprone-reserved-identifier)
