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
#include <new>
#include <span>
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

// Writes the answers; false once the output has failed (a full disk, a closed pipe), after which
// nothing more is read or answered: no one would see the answers.
bool Write(std::ostream& out, const std::string& text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return out.good();
}

BatchSummary RunOnOneThread(LineReader& reader, std::ostream& out, const Choices& choices) {
  BatchSummary summary;
  LineAnswerer answerer(choices);
  std::string answers;
  while (const std::optional<LineReader::Line> line = reader.Next()) {
    const std::optional<Status> status = answerer.Answer(*line, reader.Place(), answers);
    if (status && *status != Status::ok) summary.allSucceeded = false;
    // Whoever feeds the lines one by one and waits for each answer gets it as soon as the input
    // runs dry; a file read in full is written in large blocks.
    const bool paused = !reader.MoreAtHand();
    if (paused || answers.size() >= ChunkBytes) {
      const bool written = Write(out, answers) && (!paused || out.flush());
      answers.clear();
      if (!written) break;
    }
  }
  Write(out, answers);
  summary.readFailed = reader.ReadFailed();
  return summary;
}

struct Chunk {
  struct Line {
    std::size_t offset;
    std::size_t size;
    bool tooLong;
    LinePlace place;
  };
  std::string text;  // the lines back to back
  std::vector<Line> lines;
  std::string answers;
  bool failed = false;  // a line was answered by an error
  bool paused = false;  // the input paused after the chunk: its answers are flushed
  bool done = false;    // answered

  void Clear() {
    text.clear();
    lines.clear();
    answers.clear();
    failed = paused = done = false;
  }
};

class Jobs {
 public:
  Jobs(LineReader& reader, std::ostream& out, const Choices& choices, unsigned workers)
      : reader_(reader), out_(out), choices_(choices), workers_(workers), ring_(2 * workers + 2) {}

  // Nothing when no thread could be started; then nothing has been read either.
  std::optional<BatchSummary> Run();

 private:
  void ReadIntoChunks();
  bool Fill(Chunk& chunk);
  void RanOutOfMemory();
  void Calculate();
  void AnswerChunks(LineAnswerer& answerer);
  void WriteInOrder();
  void End();

  LineReader& reader_;
  std::ostream& out_;
  const Choices& choices_;
  const unsigned workers_;

  std::mutex mutex_;
  std::condition_variable workWaiting_;  // a chunk was filled, or the input ended
  std::condition_variable chunkDone_;    // a chunk was answered, or the input ended
  std::condition_variable slotFree_;     // a chunk was written
  std::vector<Chunk> ring_;              // chunk n lives in ring_[n % ring_.size()]
  std::uint64_t filled_ = 0;             // chunks handed to the workers
  std::uint64_t taken_ = 0;              // chunks a worker has begun
  std::uint64_t written_ = 0;            // chunks written
  bool ended_ = false;                   // no chunk follows the filled ones
  bool failed_ = false;                  // the writer's: a written chunk had an error line
  bool outputFailed_ = false;            // a write failed: read and answer nothing more
  bool outOfMemory_ = false;             // an allocation failed: write, read and answer no more
};

std::optional<BatchSummary> Jobs::Run() {
  std::vector<std::thread> threads;
  try {
    threads.emplace_back(&Jobs::WriteInOrder, this);
    for (unsigned i = 0; i < workers_; ++i) threads.emplace_back(&Jobs::Calculate, this);
  } catch (const std::system_error&) {
    // The machine gives no more threads: without a worker, one thread answers it all.
    if (threads.size() < 2) {
      End();
      for (std::thread& thread : threads) thread.join();
      return std::nullopt;
    }
  } catch (const std::bad_alloc&) {
    // Only the vector of threads can fail here; those that run answer the batch.
    if (threads.size() < 2) {
      End();
      for (std::thread& thread : threads) thread.join();
      return std::nullopt;
    }
  }
  try {
    ReadIntoChunks();
  } catch (const std::bad_alloc&) {
    RanOutOfMemory();
  }
  End();
  for (std::thread& thread : threads) thread.join();
  BatchSummary summary;
  summary.allSucceeded = !failed_;
  summary.readFailed = reader_.ReadFailed();
  summary.outOfMemory = outOfMemory_;
  return summary;
}

void Jobs::ReadIntoChunks() {
  for (bool more = true; more;) {
    Chunk& chunk = ring_[filled_ % ring_.size()];
    {
      std::unique_lock lock(mutex_);
      slotFree_.wait(lock, [&] { return filled_ - written_ < ring_.size(); });
      if (outputFailed_ || outOfMemory_) return;
    }
    // Until it is handed over the slot is the reader's alone.
    chunk.Clear();
    more = Fill(chunk);
    if (chunk.lines.empty()) return;
    {
      std::lock_guard lock(mutex_);
      ++filled_;
    }
    workWaiting_.notify_one();
  }
}

// An allocation failed on some thread: answers from then on might be missing, so nothing more is
// read, answered or written, and the batch ends with what was written, whole lines in order.
void Jobs::RanOutOfMemory() {
  {
    std::lock_guard lock(mutex_);
    outOfMemory_ = true;
  }
  slotFree_.notify_all();
  workWaiting_.notify_all();
  chunkDone_.notify_all();
}

void Jobs::End() {
  {
    std::lock_guard lock(mutex_);
    ended_ = true;
  }
  workWaiting_.notify_all();
  chunkDone_.notify_all();
}

// Reads lines into the chunk until it is full or the input pauses; false at the end of the input.
bool Jobs::Fill(Chunk& chunk) {
  while (const std::optional<LineReader::Line> line = reader_.Next()) {
    chunk.lines.push_back({chunk.text.size(), line->text.size(), line->tooLong, reader_.Place()});
    chunk.text += line->text;
    if (!reader_.MoreAtHand()) {
      chunk.paused = true;
      return true;
    }
    if (chunk.lines.size() >= ChunkLines || chunk.text.size() >= ChunkBytes) return true;
  }
  return false;
}

void Jobs::Calculate() {
  // The precision of the x87 unit is a setting of each thread on some systems.
  SetExtendedPrecision();
  try {
    LineAnswerer answerer(choices_);
    AnswerChunks(answerer);
  } catch (const std::bad_alloc&) {
    // The chunk this worker held stays not done, so the writer stops before it.
    RanOutOfMemory();
  }
}

void Jobs::AnswerChunks(LineAnswerer& answerer) {
  for (;;) {
    Chunk* chunk = nullptr;
    {
      std::unique_lock lock(mutex_);
      workWaiting_.wait(lock, [&] { return taken_ < filled_ || ended_; });
      if (taken_ == filled_) return;
      chunk = &ring_[taken_++ % ring_.size()];
    }
    const std::string_view text = chunk->text;
    bool outputFailed = false;
    {
      std::lock_guard lock(mutex_);
      outputFailed = outputFailed_ || outOfMemory_;
    }
    for (const Chunk::Line& line : outputFailed ? std::span<const Chunk::Line>() : chunk->lines) {
      const std::optional<Status> status =
          answerer.Answer(LineReader::Line{text.substr(line.offset, line.size), line.tooLong},
                          line.place, chunk->answers);
      if (status && *status != Status::ok) chunk->failed = true;
    }
    {
      std::lock_guard lock(mutex_);
      chunk->done = true;
    }
    chunkDone_.notify_one();
  }
}

void Jobs::WriteInOrder() {
  for (;;) {
    Chunk* chunk = nullptr;
    {
      std::unique_lock lock(mutex_);
      chunkDone_.wait(lock, [&] {
        return outOfMemory_ || (written_ < filled_ && ring_[written_ % ring_.size()].done) ||
               (ended_ && written_ == filled_);
      });
      if (outOfMemory_ || written_ == filled_) return;
      chunk = &ring_[written_ % ring_.size()];
    }
    bool written = true;
    if (!outputFailed_) {
      written = Write(out_, chunk->answers) && (!chunk->paused || out_.flush());
    }
    failed_ = failed_ || chunk->failed;
    {
      std::lock_guard lock(mutex_);
      if (!written) outputFailed_ = true;
      ++written_;
    }
    slotFree_.notify_one();
  }
}

}  // namespace

unsigned BatchJobs(const Choices& choices) {
  const unsigned jobs = choices.jobs != 0 ? choices.jobs : std::thread::hardware_concurrency();
  return std::clamp(jobs, 1U, MaxJobs);
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, const Choices& choices) {
  std::ostream nowhere(nullptr);
  return RunBatch(in, out, nowhere, choices);
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& notes,
                      const Choices& choices) {
  LineReader reader(in, choices, notes.rdbuf() != nullptr ? &notes : nullptr);
  // Excel takes a CSV file for the system's code page unless a mark says UTF-8.
  if (choices.sheet.excel) out << "\xEF\xBB\xBF";
  const unsigned jobs = BatchJobs(choices);
  if (jobs > 1) {
    // Before any worker: the table is prepared once, by one thread.
    PrepareAlcoholTableOnce();
    std::optional<BatchSummary> summary;
    try {
      summary = Jobs(reader, out, choices, jobs).Run();
    } catch (const std::bad_alloc&) {
      // No room for the ring of chunks: nothing has been read, one thread answers it all.
    }
    if (summary) return *summary;
  }
  try {
    return RunOnOneThread(reader, out, choices);
  } catch (const std::bad_alloc&) {
    // The answers not yet written go with the buffer, so the output ends with a whole line.
    BatchSummary summary;
    summary.outOfMemory = true;
    return summary;
  }
}

}  // namespace destimer::cli
