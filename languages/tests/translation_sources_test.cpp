/*
 * Checks the translation source files against each other and against their English texts, straight
 * from the XML. Each file is read into a list of messages, and each message is checked for being
 * finished, not empty and alike in placeholders and line breaks. The sorted texts of the first
 * file then serve as the reference for the others, so a text missing from one language shows up.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Message {
    QString context, source, translation;
    bool finished;
};

// Uses EXPECT, since gtest's ASSERT macros need a function that returns void.
std::vector<Message> ReadMessages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The entry is opened with the latest context name, and the source and translation
            // elements that follow fill it in. This relies on the order of the file: name before
            // message, message before its parts.
            messages.push_back({context, {}, {}, true});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A finished translation has no type attribute; "unfinished", for one, is written
            // there. It must be read before readElementText moves the reader on.
            messages.back().finished = xml.attributes().value("type").isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression("%[1-9]").globalMatch(text))
        found << match.captured();
    // Sorted, so a translation may reorder them: "%2 %1" matches "%1 %2", but a placeholder used
    // twice must appear twice.
    found.sort();
    return found;
}

// What lupdate cannot see: a translation must keep every %1 of its source,
// and a line break where the source has one.
TEST(TranslationSources, EveryTranslationIsFinishedAndKeepsThePlaceholders)
{
    const QDir directory(TRANSLATION_SOURCE_DIR);
    QStringList paths;
    for (const QString& name : directory.entryList({"*.ts"}, QDir::Files))
        paths << directory.filePath(name);
    // The exact list also catches an empty or wrong folder; a new language has to be added here.
    ASSERT_EQ(paths, (QStringList{directory.filePath("trisecant_de.ts"), directory.filePath("trisecant_es.ts"),
                                  directory.filePath("trisecant_fr.ts"), directory.filePath("trisecant_ru.ts")}));
    std::vector<QString> firstSources;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const std::vector<Message> messages = ReadMessages(path);
        ASSERT_FALSE(messages.empty());
        std::vector<QString> sources;
        for (const Message& m : messages) {
            SCOPED_TRACE((m.context + ": " + m.source).toStdString());
            EXPECT_TRUE(m.finished);
            EXPECT_FALSE(m.translation.isEmpty());
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << m.translation.toStdString();
            EXPECT_EQ(m.translation.count('\n'), m.source.count('\n'));
            // Joined with its context, so the same text in two contexts counts as two.
            sources.push_back(m.context + "\n" + m.source);
        }
        // Every language translates the same texts.
        std::sort(sources.begin(), sources.end());
        if (firstSources.empty())
            firstSources = sources;
        EXPECT_EQ(sources, firstSources);
    }
}

}  // namespace
