/*
 * Checks the byte layout of values in a stream and the LZMA compression on top of it, including
 * the refusal of damaged input. Values are written, the stream is rewound with Seek(0), and they
 * are read back in the same order. Compressed data goes through both the project's decoder and the
 * xz command, which must be installed on the machine running the tests.
 */
#include <cstdlib>

#include "framework/save/ByteStreamExtension.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using namespace ByteStreamExtension;
using testing::ElementsAre;

class ByteStreamTest : public EngineTest {
protected:
    static MemoryStream Sample(int values) {
        MemoryStream stream;
        // The wave repeats every 700 values, which gives the compressor long matches to find; a
        // count of 0 yields an empty stream.
        for (int i = 0; i < values; ++i) Write(stream, std::sin(static_cast<float>(i % 700)));
        return stream;
    }
};

TEST_F(ByteStreamTest, TextIsAsciiAndAShortReadIsAnError) {
    MemoryStream stream;
    Write(stream, "Aé");
    Write(stream, true);
    // A string is a four-byte length, lowest byte first, then one byte per character. The é takes
    // two bytes in UTF-8 but becomes a single ?, so the length is 2.
    EXPECT_THAT(stream.Data(), ElementsAre(2, 0, 0, 0, 'A', '?', 1));
    stream.Seek(0);
    EXPECT_EQ(ReadString(stream), "A?");
    // One byte is left, the bool, and an int needs four.
    EXPECT_THROW(ReadInt(stream), StreamError);
}

TEST_F(ByteStreamTest, VectorsAndArraysAreTheirFloatsInOrderAndCopyOnwardWhole) {
    MemoryStream stream;
    Write(stream, Vector4(1, 2, 3, 4));
    Write(stream, Quaternion(4, 1, 2, 3));  // w first
    const float samples[] = {0.5f, -2};
    Write(stream, std::span<const float>(samples));
    stream.Seek(0);
    EXPECT_EQ(ReadVector4(stream), Vector4(1, 2, 3, 4));
    // The quaternion is stored as x, y, z, w, so it reads back as the same four floats as the
    // vector.
    EXPECT_EQ(ReadVector4(stream), Vector4(1, 2, 3, 4));
    EXPECT_EQ(ReadInt(stream), 2);
    MemoryStream copy;
    // The copy starts at the current position, behind the count, so it takes two floats of 4
    // bytes.
    EXPECT_EQ(CopyTo(stream, copy), 8);
    copy.Seek(0);
    EXPECT_EQ(ReadFloat(copy), 0.5f);
    EXPECT_EQ(ReadFloat(copy), -2);
}

TEST_F(ByteStreamTest, XzAndOurDecoderBothReadWhatIsCompressed) {
    for (const MemoryStream& stream : {Sample(0), Sample(20000)}) {
        const Bytes packed = Compress(stream);
        EXPECT_THAT(Bytes(packed.begin(), packed.begin() + 5), ElementsAre(0x5D, 0, 0, 0x80, 0));
        EXPECT_EQ(Decompress(packed).Data(), stream.Data());

        const auto file = folder.Path() / "heat";
        Service<Files>().Write(file.string() + ".lzma", packed);
        // The -f flag lets the second pass overwrite the file that the first one unpacked.
        ASSERT_EQ(std::system(fmt::format("xz --format=lzma -df '{}.lzma'", file.string()).c_str()), 0);
        EXPECT_EQ(Service<Files>().Read(file), stream.Data());
    }
}

TEST_F(ByteStreamTest, TheHeaderIsNotTrusted) {
    const Bytes good = Compress(Sample(1000));
    // Byte 4 is the top of the dictionary size, and bytes 8 and 12 belong to the eight-byte length
    // that starts at 5. With 0x40 there, the header claims a gigabyte or more.
    for (const size_t hugeByte : {4, 8, 12}) {
        Bytes bad = good;
        bad[hugeByte] = 0x40;
        EXPECT_THROW(Decompress(bad), StreamError) << hugeByte;
    }
    // Nine bytes end inside the 13-byte header, half the data inside the compressed body.
    EXPECT_THROW(Decompress(std::span(good).first(9)), StreamError);
    EXPECT_THROW(Decompress(std::span(good).first(good.size() / 2)), StreamError);
}

}  // namespace
}  // namespace driftline
