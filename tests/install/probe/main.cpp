// Uses the Qt backend from the installed package: a Qt application, the host's DejaVu font and
// the resources the host finds from where it was installed.
#include <OruEnvironment.h>
#include <OruQtFont.h>
#include <OruQtOffscreen.h>

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    OruQtFont* font = OruQtFont::GetShared();
    bool ok = font && font->GetDefaultHeight() > 0 && OruQtOffscreen::Render(nullptr).isNull();
    std::printf("resources: %s\n", OruGetResourceDirectory().Std().c_str());
    std::printf("oru-qt-probe: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
