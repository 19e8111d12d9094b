/*
 * Runs the solver from triangles given as arguments or as lines of a file, and sends the results
 * to a file or to standard output. RunConsole parses the options, then ConsoleRun reads the
 * numbers and passes each triangle to a RunWriter, which runs the solver itself and writes either
 * blocks or summary rows. A writer takes Run once per triangle and then one Finish, without which
 * collected summary rows would not go out. Refused input is reported where it is found and becomes
 * an exit code, while file faults travel as exceptions to RunConsole.
 */
#include "console_run.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <variant>

#include "convergence/iteration_record.h"
#include "exception/exception.h"
#include "number_text/decimal_separator.h"
#include "output/append_file.h"
#include "output/result_block.h"
#include "output/result_file.h"
#include "output/text_line_end.h"
#include "output/write_fault_signals.h"
#include "run_summary.h"
#include "solver/run.h"
#include "triangle_line.h"

const char* const ConsoleProgramName = "trisecant-run";

namespace {

// Only printed, not consulted by ParseOptions: an option added there needs its line here too, and
// so does a change of the exit codes.
constexpr std::string_view Usage =
    "Usage: trisecant-run [OPTION]... X1 Y1 X2 Y2 X3 Y3\n"
    "  or:  trisecant-run [OPTION]... --input FILE\n"
    "Runs the triangle secant method from each starting triangle for 20\n"
    "iterations, as a click of the trisecant window does, and appends each\n"
    "run's block to result.txt in the current directory.\n"
    "\n"
    "  --input FILE    read one triangle per line of FILE (- for standard input):\n"
    "                  six numbers separated by blanks, a comma or a semicolon;\n"
    "                  '#' starts a comment\n"
    "  --output FILE   append the blocks to FILE instead (- for standard output);\n"
    "                  with --summary, write the summary to FILE, replacing it\n"
    "  --locale        read the numbers in the locale's notation, as the window\n"
    "                  does (then a decimal comma is no separator of numbers);\n"
    "                  without it they are read with a decimal point\n"
    "  --summary       print one CSV line per triangle instead of its block: the\n"
    "                  six numbers, the 20th point and its error, the root\n"
    "                  reached within 1e-6 (or none, or breakdown), the first\n"
    "                  iteration within 1e-6 and the number of rotation steps\n"
    "  --keep-going    after a line that is refused, go on with the next one\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Exit status: 0 when every triangle ran, 1 when a file could not be read or\n"
    "written, 2 when a number or an option was refused.\n"
    "See trisecant-run(1) for examples.\n";

// Filled by ParseOptions. An unset input or output means the option was not given, which differs
// from "-", the standard stream. Once the options are accepted without help or version, either
// input is set and numbers is empty, or numbers holds exactly six texts.
struct Options {
    std::optional<std::string> input;
    std::optional<std::string> output;
    bool locale = false;
    bool summary = false;
    bool keepGoing = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> numbers;
};

// A file that could not be read or written; the message names it and says why.
struct FileFault {
    std::string message;
};

// An error of 0 means that no reason was recorded, and gives an empty text, since strerror(0)
// would describe a success.
std::string SystemReason(int error)
{
    const char* reason = error != 0 ? std::strerror(error) : nullptr;
    return reason != nullptr ? reason : "";
}

// An empty reason leaves off the colon as well, so the message does not end in ": ".
std::string FaultMessage(const std::string& what, const std::string& reason)
{
    return reason.empty() ? what : what + ": " + reason;
}

std::string StreamName(const std::string& path, bool output)
{
    return path == "-" ? (output ? "standard output" : "standard input") : path;
}

// Nothing, or why the command line is refused.
std::optional<std::string> ParseOptions(const std::vector<std::string>& arguments, Options& options)
{
    // Set by a bare "--", after which each argument counts as a number, even one that starts with
    // two dashes.
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash does not make an option, so that "-0.5" can be a coordinate: its second
        // character is not a dash. Only "-h" is excepted. Thus "-x" also lands among the numbers
        // and is not reported as an unknown option.
        if (optionsEnded || !argument.starts_with("-") || argument == "-" ||
            (argument.size() > 1 && argument[1] != '-' && argument != "-h")) {
            // A number, negative ones included.
            options.numbers.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Splits at the first '=' only: "--output=a=b" gives the name "--output" and the value
        // "a=b". Without an '=' the position is npos, and substr takes the whole argument as the
        // name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Stores a file name from "--name=FILE" or from the argument that follows, and returns the
        // refusal if there is one. The checks depend on into being unset until the option is first
        // seen, which is how a repeated option is noticed.
        const auto value = [&](std::optional<std::string>& into) -> std::optional<std::string> {
            if (into)
                return "'" + name + "' is given twice";
            if (equals != std::string::npos) {
                into = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Moves the outer loop's index too, so the file name is not parsed again as an
                // argument. It is taken whatever it looks like: in "--input --summary" the file is
                // named "--summary".
                into = arguments[++i];
            } else {
                return "'" + name + "' needs a file name (- for standard " +
                       (name == "--input" ? "input" : "output") + ")";
            }
            // Reached by "--input=" as well as by an empty argument after the name.
            if (into->empty())
                return "'" + name + "' needs a file name, not an empty one";
            return std::nullopt;
        };
        // Unlike a file option, a flag may be repeated, as setting it again changes nothing.
        const auto flag = [&](bool& into) -> std::optional<std::string> {
            if (equals != std::string::npos)
                return "'" + name + "' takes no value";
            into = true;
            return std::nullopt;
        };
        std::optional<std::string> refused;
        if (name == "--input")
            refused = value(options.input);
        else if (name == "--output")
            refused = value(options.output);
        else if (name == "--locale")
            refused = flag(options.locale);
        else if (name == "--summary")
            refused = flag(options.summary);
        else if (name == "--keep-going")
            refused = flag(options.keepGoing);
        else if (name == "--help" || name == "-h")
            refused = flag(options.help);
        else if (name == "--version")
            refused = flag(options.version);
        else
            refused = "unknown option '" + name + "'";
        // The first refusal ends the parsing, so one message is shown even if later arguments are
        // wrong too.
        if (refused)
            return refused;
    }
    // Must come before the checks on the triangle, or "--help" alone would be refused for having
    // no numbers. Options are still checked up to the last one, so "--help --nonsense" is refused.
    if (options.help || options.version)
        return std::nullopt;
    if (options.input && !options.numbers.empty())
        return "give a triangle either as six numbers or with --input, not both";
    if (!options.input && options.numbers.size() != 6)
        return options.numbers.empty()
                   ? "give a triangle as six numbers X1 Y1 X2 Y2 X3 Y3, or a file of them with --input"
                   : "a triangle is six numbers X1 Y1 X2 Y2 X3 Y3, not " + std::to_string(options.numbers.size());
    return std::nullopt;
}

// Whole bytes to a stream of the C library, flushed when asked.
void WriteToStream(std::FILE* stream, std::string_view bytes, bool flush, const std::string& name)
{
    // Cleared so that a failure which sets no errno is reported without a reason, not with one
    // left over from an earlier call.
    errno = 0;
    // With empty bytes fwrite returns 0, which equals the size, so such a call only flushes. A
    // full buffer or a closed pipe may show only at the flush, which is why its result counts as
    // well.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() || (flush && std::fflush(stream) != 0))
        throw FileFault{FaultMessage(CannotWriteTo(name, ""), SystemReason(errno))};
}

// Where the runs go, one triangle at a time.
class RunWriter {
public:
    virtual ~RunWriter() = default;
    virtual void Run(const TriangleNumbers& start) = 0;
    // After the last triangle; what was written before a fault stays.
    virtual void Finish() {}
};

// Maps the six numbers in input order: "0.5 0.3 1 1.1 0.9 1" puts P3, the newest vertex, at (0.9,
// 1). The braces zero the rest of the state, so nothing carries over from the triangle before.
SolverState StartingState(const TriangleNumbers& t)
{
    SolverState s{};
    s.P1 = {t[0], t[1]};
    s.P2 = {t[2], t[3]};
    s.P3 = {t[4], t[5]};
    return s;
}

// The blocks appended to a file by the window's own writer: each whole or
// not at all, and on the disk before the next run begins.
class BlocksToFile : public RunWriter {
public:
    explicit BlocksToFile(const std::string& path) : file_(path) {}

    void Run(const TriangleNumbers& start) override
    {
        SolverState s = StartingState(start);
        file_.WriteHeader();
        // The solver calls back once per iteration, so rows are written while the run goes on. A
        // rotation mark follows the row of the iteration that reported it.
        RunIterations(s, [this](const SolverState& state, bool rotation) {
            file_.WriteRow(state.x, state.y, state.SqT, state.Sq, state.error);
            if (rotation)
                file_.WriteRotation();
        });
        // Completes the block that WriteHeader began; each header needs its EndBlock before the
        // next Run.
        file_.EndBlock();
    }

private:
    ResultFile file_;
};

// The same bytes to standard output, a block at a time.
class BlocksToStream : public RunWriter {
public:
    explicit BlocksToStream(std::FILE* stream) : stream_(stream) {}

    void Run(const TriangleNumbers& start) override
    {
        SolverState s = StartingState(start);
        // The string is a member so that its memory serves again for the next block; it has to be
        // emptied here, or each write would repeat the blocks before it.
        block_.clear();
        AppendHeader(block_);
        RunIterations(s, [this](const SolverState& state, bool rotation) {
            AppendRow(block_, state.x, state.y, state.SqT, state.Sq, state.error);
            if (rotation)
                AppendRotation(block_);
        });
        // Written and flushed only when the block is complete, so a reader at the other end of a
        // pipe gets each run's result before the next run starts.
        WriteToStream(stream_, block_, true, "standard output");
    }

private:
    std::FILE* stream_;
    std::string block_;
};

// Runs the solver and keeps each iteration's values with its rotation flag, because a summary row
// needs the whole run: the last point, the first one near the root and the number of rotations.
ClickIterations RunRecorded(const TriangleNumbers& start)
{
    SolverState s = StartingState(start);
    ClickIterations iterations;
    iterations.reserve(IterationsPerRun);
    RunIterations(s, [&iterations](const SolverState& state, bool rotation) {
        iterations.push_back({state.x, state.y, state.SqT, state.Sq, state.error, rotation});
    });
    return iterations;
}

// The summary's lines, collected and handed on in pieces of whole lines.
class Summary : public RunWriter {
public:
    void Run(const TriangleNumbers& start) override
    {
        // The size is checked only after a row and its line end are in, so a piece never ends
        // inside a line. With 65500 bytes waiting, a row of 100 makes 65600, past the 65536 of
        // PieceSize, and all of it goes out at once.
        lines_.append(SummaryRow(start, RunRecorded(start))).append(TextLineEnd);
        if (lines_.size() >= PieceSize)
            HandOn();
    }

    // Hands on what has not reached a full piece, then flushes. For an input without triangles
    // this still writes the header line.
    void Finish() override
    {
        HandOn();
        Flush();
    }

protected:
    static constexpr std::size_t PieceSize = 1 << 16;

    // Only collects the header and calls no virtual method, so the derived constructors can use
    // it.
    void Begin() { lines_.append(SummaryHeader).append(TextLineEnd); }
    // Nothing is written when no lines wait. If Write throws, the lines are not cleared.
    void HandOn()
    {
        if (!lines_.empty())
            Write(lines_);
        lines_.clear();
    }

private:
    virtual void Write(std::string_view lines) = 0;
    virtual void Flush() = 0;

    std::string lines_;
};

class SummaryToStream : public Summary {
public:
    // Begin is called once here, which puts the header ahead of the first row.
    explicit SummaryToStream(std::FILE* stream) : stream_(stream) { Begin(); }

private:
    // Not flushed per piece; Finish does that once, through Flush.
    void Write(std::string_view lines) override { WriteToStream(stream_, lines, false, "standard output"); }
    void Flush() override { WriteToStream(stream_, "", true, "standard output"); }

    std::FILE* stream_;
};

// A file of its own, which the summary replaces; a write that fails is
// taken out again, so that the file ends with a whole line.
class SummaryToFile : public Summary {
public:
    // Opens and empties the file before any triangle runs, so an output that cannot be written is
    // reported without computing anything.
    explicit SummaryToFile(const std::string& path) : path_(path), file_(path)
    {
        IgnoreWriteFaultSignals();
        if (!file_.IsOpen())
            throw FileFault{FaultMessage(CannotWriteTo(path_, ""), file_.Reason())};
        // Only a regular file is cut to nothing; a pipe or a device, which has no old content to
        // replace, is written to as it is.
        if (file_.IsRegular() && !file_.CutBack(0))
            throw FileFault{FaultMessage(CannotWriteTo(path_, ""), file_.Reason())};
        Begin();
    }

private:
    void Write(std::string_view lines) override
    {
        const AppendFile::Appended appended = file_.Append(lines);
        if (appended.complete)
            return;
        // Fetched before the cut below, so that the message gives the reason of the failed write.
        const std::string reason = file_.Reason();
        // Cuts only if the file still ends where this write ended; otherwise something else has
        // been appended since, and the cut would take that away. With 4096 bytes written up to an
        // end of 70000, the file goes back to 65904.
        if (appended.bytes > 0 && file_.Size() == appended.end)
            file_.CutBack(appended.end - appended.bytes);
        throw FileFault{FaultMessage(CannotWriteTo(path_, ""), reason)};
    }
    void Flush() override
    {
        if (!file_.Flush())
            throw FileFault{FaultMessage(CannotWriteTo(path_, ""), file_.Reason())};
    }

    std::string path_;
    AppendFile file_;
};

// Without --output, a summary goes to standard output and blocks go to the result file's default
// name. A file that is really called "-" can be given as "./-".
std::unique_ptr<RunWriter> MakeWriter(const Options& options, const ConsoleStreams& streams)
{
    const std::string output = options.output.value_or(options.summary ? "-" : ResultFile::DefaultName);
    if (options.summary) {
        if (output == "-")
            return std::make_unique<SummaryToStream>(streams.out);
        return std::make_unique<SummaryToFile>(output);
    }
    if (output == "-")
        return std::make_unique<BlocksToStream>(streams.out);
    return std::make_unique<BlocksToFile>(output);
}

// One line at a time, with what it ends with taken off; a byte of every
// value, NUL too, stays in the line, for the refusal to show.
class LineReader {
public:
    explicit LineReader(std::FILE* stream) : stream_(stream) {}

    // Returns false only when no character is left. A last line without a line end still counts,
    // and an empty line returns true with empty text. Only the LF is dropped here; a CR before it
    // stays in the line.
    bool Next(std::string& line)
    {
        line.clear();
        int c;
        while ((c = std::getc(stream_)) != EOF) {
            if (c == '\n')
                return true;
            line.push_back(static_cast<char>(c));
        }
        return !line.empty();
    }
    // Why the last read failed; nothing at the end of the file.
    std::optional<std::string> Failure() const
    {
        // getc returns EOF both for a failed read and at the end of the file, and the stream's
        // error flag tells the two apart.
        if (!std::ferror(stream_))
            return std::nullopt;
        return SystemReason(errno);
    }

private:
    std::FILE* stream_;
};

class ConsoleRun {
public:
    ConsoleRun(const Options& options, const ConsoleStreams& streams)
        : options_(options), streams_(streams)
    {
        // The locale's separator is looked up only with --locale; otherwise the notation keeps its
        // default one.
        notation_.fromLocale = options.locale;
        if (options.locale)
            notation_.separator = DecimalSeparator();
    }

    int Run()
    {
        if (!options_.input)
            return RunOneTriangle();
        return RunLines(*options_.input);
    }

private:
    // Flushed at once, so the refusal shows before the lines that follow are run. It only reports;
    // the caller chooses whether to go on and what to return.
    void Refuse(const std::string& message) const
    {
        std::fprintf(streams_.err, "%s: %s\n", ConsoleProgramName, message.c_str());
        std::fflush(streams_.err);
    }

    int RunOneTriangle()
    {
        std::array<std::string, 6> texts;
        // Six numbers are sure to be there, since ParseOptions refuses any other count when there
        // is no --input.
        for (std::size_t i = 0; i < 6; ++i)
            texts[i] = options_.numbers[i];
        const LineReading reading = ReadTriangleTexts(texts, notation_);
        if (const auto* fault = std::get_if<LineFault>(&reading)) {
            Refuse(fault->message);
            return ExitBadInput;
        }
        // Made only after the numbers are accepted, so a mistyped one neither creates an output
        // file nor empties an existing summary.
        const std::unique_ptr<RunWriter> writer = MakeWriter(options_, streams_);
        writer->Run(std::get<TriangleNumbers>(reading));
        writer->Finish();
        return ExitDone;
    }

    int RunLines(const std::string& path)
    {
        const std::string name = StreamName(path, false);
        std::FILE* stream = streams_.in;
        // Owns only a file opened here. For standard input it stays null, and the caller's stream
        // is not closed.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(nullptr, std::fclose);
        if (path != "-") {
            errno = 0;
            opened.reset(std::fopen(path.c_str(), "rb"));
            if (!opened)
                throw FileFault{FaultMessage("Cannot read " + name, SystemReason(errno))};
            stream = opened.get();
        }
        // Made after the input is open, so a misspelled input name does not cost an existing
        // summary file its content.
        const std::unique_ptr<RunWriter> writer = MakeWriter(options_, streams_);
        LineReader reader(stream);
        std::string line;
        bool refused = false;
        // Counts each line read, including those that hold no triangle, so that the number in a
        // refusal is the line's place in the file.
        for (long number = 1; reader.Next(line); ++number) {
            // A byte order mark, which some editors put before the first line.
            if (number == 1 && line.starts_with("\xEF\xBB\xBF"))
                line.erase(0, 3);
            const LineReading reading = ReadTriangleLine(line, notation_);
            // A reading that is neither a triangle nor a fault holds nothing to run, and the loop
            // goes on.
            if (const auto* numbers = std::get_if<TriangleNumbers>(&reading)) {
                writer->Run(*numbers);
            } else if (const auto* fault = std::get_if<LineFault>(&reading)) {
                Refuse(name + ":" + std::to_string(number) + ": " + fault->message);
                refused = true;
                if (!options_.keepGoing)
                    break;
            }
        }
        // After a refusal that ended the loop early, the input was not read to its end, so no read
        // failure is looked for.
        if (!refused || options_.keepGoing)
            if (const auto failure = reader.Failure())
                throw FileFault{FaultMessage("Cannot read " + name, *failure)};
        // Also reached after a refused line, so the summary rows of the triangles before it are
        // still written.
        writer->Finish();
        // With --keep-going, one refused line is enough for ExitBadInput, even if all the others
        // ran.
        return refused ? ExitBadInput : ExitDone;
    }

    // Both references point to objects held by RunConsole or its caller, so a ConsoleRun must not
    // outlive that call.
    const Options& options_;
    const ConsoleStreams& streams_;
    NumberNotation notation_;
};

}  // namespace

// The options are parsed outside the try block because a refusal is a returned text, not an
// exception. What the run throws for a file, or for want of memory, becomes one line on the error
// stream.
int RunConsole(const std::vector<std::string>& arguments, const ConsoleStreams& streams)
{
    Options options;
    if (const auto refused = ParseOptions(arguments, options)) {
        std::fprintf(streams.err, "%s: %s\nTry '%s --help' for more.\n", ConsoleProgramName, refused->c_str(),
                     ConsoleProgramName);
        return ExitBadInput;
    }
    try {
        if (options.help) {
            WriteToStream(streams.out, Usage, true, "standard output");
            return ExitDone;
        }
        if (options.version) {
            WriteToStream(streams.out, std::string(ConsoleProgramName) + " (trisecant) " TRISECANT_VERSION "\n", true,
                          "standard output");
            return ExitDone;
        }
        // A write to a pipe whose reader has gone fails and is reported,
        // instead of ending the program.
        IgnoreWriteFaultSignals();
        return ConsoleRun(options, streams).Run();
    } catch (const FileFault& fault) {
        std::fprintf(streams.err, "%s: %s\n", ConsoleProgramName, fault.message.c_str());
    } catch (const Exception& error) {
        // The result file's own: it names the file and the system's reason.
        std::fprintf(streams.err, "%s: %s\n", ConsoleProgramName, error.Message.c_str());
    } catch (const std::bad_alloc&) {
        std::fprintf(streams.err, "%s: out of memory\n", ConsoleProgramName);
    }
    // Reached only from a catch block, as each path through the try block returns. A file fault
    // therefore decides the exit code, even if a line was refused earlier.
    std::fflush(streams.err);
    return ExitFileFault;
}
