// A plug-in for the tests, configured by compile definitions: its interface
// id, its name properties, whether it offers a widget, and the environment
// variable its static constructor sets when the library is loaded.
#include "online/genericplugininterface.h"

#include <QLabel>
#include <QObject>

namespace {
struct LoadMarker
{
    LoadMarker() { qputenv(TEST_PLUGIN_MARKER, "1"); }
} loadMarker;
} // namespace

class TestPlugin : public QObject, public GenericPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TEST_PLUGIN_IID)
    Q_INTERFACES(GenericPluginInterface)

public:
    TestPlugin()
    {
#ifdef TEST_PLUGIN_NAME
        setProperty("TSPluginName", QStringLiteral(TEST_PLUGIN_NAME));
        setProperty("TSPluginVersion", QStringLiteral("1.2"));
        setProperty("TSPluginReleaseDate", QStringLiteral("2026-12-01"));
#endif
    }

    QWidget *statusBarWidget() override
    {
#ifdef TEST_PLUGIN_WIDGET
        auto *label = new QLabel(QStringLiteral(TEST_PLUGIN_WIDGET));
        label->setObjectName(QStringLiteral(TEST_PLUGIN_WIDGET));
        return label;
#else
        return nullptr;
#endif
    }
};

#include "testplugin.moc"
