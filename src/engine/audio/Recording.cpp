/*
 * Opens Ogg Vorbis files with libvorbisfile, either for their length or for all their samples.
 * Each call opens the file anew in a `VorbisFile` of its own and shares no state with other calls.
 * A file that does not open or has another format keeps a frame count of 0, which gives 0 seconds
 * and no samples.
 */
#include "engine/audio/Recording.h"

#include "support/Log.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <span>

namespace {

class VorbisFile {
public:
    // `vorbis` must stay declared before `isOpen`: it is zeroed first and then filled by
    // `ov_fopen`. The other way round, its initialiser would wipe the opened file.
    explicit VorbisFile(const std::string& file) : isOpen(ov_fopen(file.c_str(), &vorbis) == 0) {
        const vorbis_info* format = isOpen ? ov_info(&vorbis, -1) : nullptr;
        if (format && format->rate == Recording::framesPerSecond && format->channels == Recording::channels)
            frames = std::max<std::int64_t>(ov_pcm_total(&vorbis, -1), 0);
        else
            Log::error("Cannot play {}", file);
    }

    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    ~VorbisFile() {
        if (isOpen)
            ov_clear(&vorbis);
    }

    /// Leaves the rest of `samples` alone if the file is damaged.
    void read(std::span<std::int16_t> samples) {
        constexpr bool bigEndian = std::endian::native == std::endian::big;
        constexpr bool isSigned = true;
        while (!samples.empty()) {
            const long bytes = ov_read(&vorbis, reinterpret_cast<char*>(samples.data()), int(samples.size_bytes()),
                                       bigEndian, sizeof(std::int16_t), isSigned, nullptr);
            if (bytes <= 0)
                return;
            // A call often delivers less than was asked for: 4096 bytes move the span on by 2048
            // samples.
            samples = samples.subspan(bytes / sizeof(std::int16_t));
        }
    }

    std::int64_t frames = 0;

private:
    OggVorbis_File vorbis{};
    bool isOpen;
};

}  // namespace

float Recording::seconds(const std::string& file) {
    return float(VorbisFile(file).frames) / framesPerSecond;
}

std::vector<std::int16_t> Recording::decode(const std::string& file) {
    VorbisFile vorbis(file);
    // Starts as zeros, so whatever a damaged file leaves unread is silence.
    std::vector<std::int16_t> samples(vorbis.frames * channels);
    vorbis.read(samples);
    return samples;
}
