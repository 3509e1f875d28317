// A whole batch: the lines read, answered and written, on one thread or on several.
//
// With several, the calling thread reads the lines into chunks, the workers answer chunk after
// chunk, and a writer thread writes the chunks' answers in the order of the input. A ring of
// chunks holds everything in between, so memory stays bounded: when the ring is full the reader
// waits for the writer. A chunk ends where the input pauses, and its answers are flushed, so a
// line typed or piped in alone is answered at once, whatever the number of threads.
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "calc/extended_precision.h"
#include "cli/batch.h"

namespace destimer::cli {
namespace {

// A chunk holds at most this many lines or bytes of them (the last line may go beyond); a single
// thread writes its answers once they fill this many bytes.
constexpr std::size_t ChunkLines = 1024;
constexpr std::size_t ChunkBytes = 64 * 1024;

void Write(std::ostream& out, const std::string& text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

BatchSummary RunOnOneThread(LineReader& reader, std::ostream& out, const Choices& choices) {
  BatchSummary summary;
  LineAnswerer answerer(choices);
  std::string answers;
  while (const std::optional<LineReader::Line> line = reader.Next()) {
    const std::optional<Status> status = answerer.Answer(*line, answers);
    if (status && *status != Status::ok) summary.allSucceeded = false;
    // Whoever feeds the lines one by one and waits for each answer gets it as soon as the input
    // runs dry; a file read in full is written in large blocks.
    const bool paused = !reader.MoreAtHand();
    if (paused || answers.size() >= ChunkBytes) {
      Write(out, answers);
      answers.clear();
      if (paused) out.flush();
    }
  }
  Write(out, answers);
  summary.readFailed = reader.ReadFailed();
  return summary;
}

}  // namespace

unsigned BatchJobs(const Choices& choices) {
  const unsigned jobs = choices.jobs != 0 ? choices.jobs : std::thread::hardware_concurrency();
  return std::clamp(jobs, 1U, MaxJobs);
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, const Choices& choices) {
  LineReader reader(in);
  return RunOnOneThread(reader, out, choices);
}

}  // namespace destimer::cli
