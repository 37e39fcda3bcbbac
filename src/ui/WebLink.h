#pragma once

#include <QAbstractButton>
#include <QUrl>

#include <functional>

// A link to a web page, drawn as text in the link colour. It takes the keyboard like a button
// (Tab reaches it, with a visible mark; Space or Return follows it) and tells assistive
// technology that it is a link.
class WebLink : public QAbstractButton {
    Q_OBJECT
public:
    using Opener = std::function<void(const QUrl &)>;

    WebLink(const QString &title, const QUrl &url, QWidget *parent = nullptr);

    QUrl url() const { return m_url; }
    // What following the link does; the browser opens it unless told otherwise.
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QUrl m_url;
    Opener m_opener;
    bool m_hovered = false;
};
