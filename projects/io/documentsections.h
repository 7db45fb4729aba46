#ifndef DOCUMENTSECTIONS_H
#define DOCUMENTSECTIONS_H

class Project;
class QJsonObject;

// The sections that every JSON document keeps beside its kind's own content, read and written in
// one order for every kind. The version stamps are written here too; they are read with the
// document's object (DocumentFile), before the kind checks its content.
class DocumentSections
{
public:
    // Guides, notes, swatch and view state, once the kind's own content is in place. A swatch
    // that can't be read leaves the document readable.
    static void read(Project &project, const QJsonObject &json);
    // The version stamps (the modification stamp becomes this version), guides, notes, swatch and
    // view state.
    static void write(Project &project, QJsonObject &json);
};

#endif // DOCUMENTSECTIONS_H
