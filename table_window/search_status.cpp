/*
 * Builds the status-line text for a search from what was typed, the atomic number found (0 for
 * none) and whether more matches follow, naming the element by its tile caption.
 */
#include "table_window/search_status.h"

#include "catalogue/element_catalogue.h"

namespace table_window {

QString SearchStatusText(const QString &typed, int found, bool findsMore)
{
    if (typed.isEmpty())
        return QString();
    const QString asked = QStringLiteral("查找：%1 → ").arg(typed);
    if (found == 0)
        return asked + QStringLiteral("没有找到（可输入元素符号、原子序数、中文名、拼音或英文名）");
    const QString element = QString::fromStdString(
        catalogue::TileCaption(catalogue::ElementCatalogue::EntryByAtomicNumber(found).record));
    if (!findsMore)
        return asked + element;
    return asked + element + QStringLiteral("（再输入 %1 找下一个）").arg(typed);
}

} // namespace table_window
