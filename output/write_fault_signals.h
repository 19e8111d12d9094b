#pragma once

// Makes the two signals that the kernel sends for a failed write harmless:
// SIGXFSZ (a write past the file-size limit) and SIGPIPE (a write to a pipe
// without a reader). Ignored, they no longer end the process, and the write
// fails with EFBIG or EPIPE instead, which the writer reports like any other
// failed write. The result file calls this before its first write.
void IgnoreWriteFaultSignals();
